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

 protected:
  // component was inserted into or removed from this owner, or a free
  // notification partner is being freed. The default forwards the news to
  // every owned component and forgets a removed partner.
  virtual void Notification(TComponent* component, TOperation operation);
  // Called when streaming finished.
  virtual void Loaded();

 private:
  void RemoveNotification(TComponent* component);
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  String FName;
  intptr_t FTag = 0;
  TComponentState FComponentState;
};
