#pragma once
// `TComponent`: a persistent object with an owner, a name and owned
// components. An owner frees its components (the last created first) when it
// is freed. Components that asked for FreeNotification hear of each other's
// end through Notification(component, opRemove).
//
// A component is announced as removed from its own destructor, after the
// destructors of its descendant classes ran: Notification handlers compare
// the pointer and must not call into the dying component.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/persistent.h"
#include "platform/rtl/set.h"

enum TOperation { opInsert, opRemove };

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance
};
using TComponentState = TSet<TComponentStateItem>;

class TComponent;
// Receives each child component that streaming writes after its parent.
using TGetChildProc = std::function<void(TComponent* child)>;

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  int32_t ComponentCount() const { return static_cast<int32_t>(FComponents.size()); }
  // Raises EListError for a bad index.
  TComponent* Components(int32_t index) const;
  // The position in the owner's list, -1 without owner.
  int32_t ComponentIndex() const;
  // Moves the component to that position in its owner's list (kept inside
  // the list); nothing without owner.
  void SetComponentIndex(int32_t value);
  // The owned component of that name (ignoring ASCII case), else nil.
  TComponent* FindComponent(const String& name) const;

  const String& Name() const { return FName; }
  // Raises EComponentError when the owner has another component of that name.
  virtual void SetName(const String& name);
  intptr_t Tag() const { return FTag; }
  void SetTag(intptr_t tag) { FTag = tag; }

  const TComponentState& ComponentState() const { return FComponentState; }
  // Switches design mode on this component and every owned one.
  void SetDesigning(bool designing);

  // Takes component into this owner's list (from its former owner).
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component, the last one first.
  void DestroyComponents();
  // Marks this component and its owned ones as being destroyed.
  void Destroying();

  // Asks to hear (through Notification opRemove) when component is freed;
  // the partnership goes both ways.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Streaming: BeginLoading sets csLoading and csReading; EndLoading clears
  // csReading and calls Loaded, which clears csLoading.
  void BeginLoading();
  void EndLoading();

  TPersistent* GetOwner() override { return FOwner; }
  // Publishes Name (never written: the name heads the component's record)
  // and Tag (default 0).
  const TPropertyTable& PublishedProperties() const override;

  // The component that streaming writes this one under (a control's parent
  // window, a series' chart); none by default.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }

 protected:
  // component was inserted into or removed from this owner, or a free
  // notification partner is being freed. The default forwards the news to
  // every owned component and forgets a removed partner.
  virtual void Notification(TComponent* component, TOperation operation);
  // Called when streaming finished.
  virtual void Loaded();

  // Streaming. ReadState reads this component's properties and children from
  // reader (csReading is set meanwhile); WriteState writes them.
  virtual void ReadState(TReader& reader);
  virtual void WriteState(TWriter& writer);
  // Hands proc every child written after this component's properties; root is
  // the component being written. None by default.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root);
  // Where children read from the stream go: their owner (nil: the root being
  // read) and their parent component.
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }
  // Makes parent this component's parent component; nothing by default.
  virtual void SetParentComponent(TComponent* parent);

 private:
  friend class TReader;
  friend class TWriter;
  void RemoveNotification(TComponent* component);
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  String FName;
  intptr_t FTag = 0;
  TComponentState FComponentState;
};
