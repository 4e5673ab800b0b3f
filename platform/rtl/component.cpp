/*
 * Keeps the ownership tree and the free-notification links consistent while components are
 * inserted, moved, renamed and destroyed. Ownership is held twice, in the owner's list and in the
 * component's back pointer, and a notification link is held in both partners' lists, so changes
 * touch both sides. News of an insertion or removal goes from the owner down through the owned
 * components. Destruction marks the whole subtree first, then tells the partners, frees the
 * children and finally leaves the owner.
 */
#include "platform/rtl/component.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/rtl/string_utils.h"

namespace {
void Erase(std::vector<TComponent*>& list, TComponent* component) {
  const auto found = std::find(list.begin(), list.end(), component);
  if (found != list.end()) list.erase(found);
}
}  // namespace

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  while (!FFreeNotifies.empty()) {
    TComponent* partner = FFreeNotifies.back();
    // The link is taken out of both lists before the partner is told, so the loop shrinks even if
    // an override of Notification does not call the base.
    FFreeNotifies.pop_back();
    Erase(partner->FFreeNotifies, this);
    partner->Notification(this, opRemove);
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int32_t index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError(Messages::SListIndexError, {index});
  return FComponents[index];
}

int32_t TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  const auto& siblings = FOwner->FComponents;
  return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TComponent::SetComponentIndex(int32_t value) {
  if (!FOwner) return;
  auto& siblings = FOwner->FComponents;
  const auto from = std::find(siblings.begin(), siblings.end(), this);
  const auto to = siblings.begin() + std::clamp<int32_t>(value, 0, static_cast<int32_t>(siblings.size()) - 1);
  // Rotation shifts the components in between: in A B C D, moving A to 2 gives B C A D, and moving
  // D to 1 gives A D B C.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
}

TComponent* TComponent::FindComponent(const String& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : FComponents)
    if (SameText(component->FName, name)) return component;
  return nullptr;
}

void TComponent::SetName(const String& name) {
  if (name == FName) return;
  if (FOwner && !name.empty()) {
    // The search ignores case, so a change of case only, Edit1 to EDIT1, finds this component
    // itself and is allowed.
    TComponent* other = FOwner->FindComponent(name);
    if (other && other != this) throw EComponentError(Messages::SDuplicateName, {name});
  }
  FName = name;
}

void TComponent::SetDesigning(bool designing) {
  if (designing)
    FComponentState.Include(csDesigning);
  else
    FComponentState.Exclude(csDesigning);
  for (TComponent* component : FComponents) component->SetDesigning(designing);
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->FOwner == this) return;
  // Checked before the former owner lets go, so a duplicate name leaves the component where it
  // was.
  if (!component->FName.empty() && FindComponent(component->FName))
    throw EComponentError(Messages::SDuplicateName, {component->FName});
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  component->FOwner = this;
  if (FComponentState.Contains(csDesigning)) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->FOwner != this) return;
  // Sent while the component is still listed; the default handler also makes the owner and the
  // siblings drop their notification links with it.
  Notification(component, opRemove);
  Erase(FComponents, component);
  component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* component = FComponents.back();
    FComponents.pop_back();
    // With no owner set, the child's destructor skips RemoveComponent, so the list being emptied
    // is not changed by that call.
    component->FOwner = nullptr;
    delete component;
  }
}

void TComponent::Destroying() {
  // The children's own destructors call this again; the mark ends that second walk at once.
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* component : FComponents) component->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  // Entries are made in pairs, so one list is enough to detect a link that exists.
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(component);
    component->FFreeNotifies.push_back(this);
  }
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  RemoveNotification(component);
  component->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* component) {
  Erase(FFreeNotifies, component);
  if (FFreeNotifies.empty()) FComponentState.Exclude(csFreeNotification);
}

void TComponent::BeginLoading() {
  FComponentState.Include(csLoading).Include(csReading);
}

void TComponent::EndLoading() {
  FComponentState.Exclude(csReading);
  // csLoading stays set if an override of Loaded does not call the base.
  Loaded();
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component) RemoveFreeNotification(component);
  // A copy: handlers may free or remove components.
  const std::vector<TComponent*> owned = FComponents;
  // Runs backwards over the copy and looks in the live list before calling, so a component freed
  // by an earlier handler is skipped.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    if (std::find(FComponents.begin(), FComponents.end(), *it) != FComponents.end())
      (*it)->Notification(component, operation);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

const TPropertyTable& TComponent::PublishedProperties() const {
  using P = TPropertyOf<TComponent>;
  static const TPropertyTable table(TPersistent::PublishedProperties(),
                                    {P::Text(u"Name", &TComponent::Name, &TComponent::SetName,
                                             {.Stored = [](TComponent&) { return false; }}),
                                     P::Integer(u"Tag", &TComponent::Tag, &TComponent::SetTag, {.Default = 0})});
  return table;
}

void TComponent::ReadState(TReader& reader) { reader.ReadData(this); }

void TComponent::WriteState(TWriter& writer) { writer.WriteData(this); }

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetParentComponent(TComponent*) {}
