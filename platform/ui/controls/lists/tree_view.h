#pragma once
// `TTreeView`: nodes in a tree (`TTreeNodes` of `TTreeNode`), shown one row
// per visible node, indented by level, with +/- buttons on nodes that have
// children (with visual styles, the style's "treeview" glyphs).
//
// Nodes: `Items` adds roots (Add, AddFirst), children (AddChild,
// AddChildFirst) and inserts before a node (Insert); Delete frees a node with
// its children; Clear frees all. A node knows its Text, Parent, Index among
// its siblings, Level, AbsoluteIndex (position in the whole tree, counting
// collapsed nodes) and whether it is Expanded.
// Keys: Up/Down move to the row above or below, Home/End to the first and
// last row, Left collapses or goes to the parent, Right expands or goes to
// the first child, '+' / '-' expand and collapse, '*' expands the whole
// branch. The mouse: a click selects a node (with RowSelect anywhere in its
// row, else on its text), a click on a button or a double click toggles it.
// HotTrack underlines the node under the mouse. A change of selection fires
// OnChanging (which may refuse it) and OnChange.
// Label editing, unless ReadOnly: F2, TTreeNode::EditText or a second click on
// the selected node's text (once the double-click time has passed without a
// double click) put an edit over the node's text; OnEditing may refuse it.
// Enter or leaving the edit takes the text (OnEdited may change it first),
// Escape keeps the old one.
#include <memory>
#include <vector>

#include "platform/ui/components/custom_control.h"

class TEdit;
class TTimer;
class TTreeView;
class TTreeNodes;

class TTreeNode : public TObject {
 public:
  TTreeNode(TTreeNodes* owner, TTreeNode* parent) : FOwner(owner), FParent(parent) {}

  const String& Text() const { return FText; }
  void SetText(const String& value);
  void* Data() const { return FData; }
  void SetData(void* value) { FData = value; }
  TTreeNode* Parent() const { return FParent; }
  TTreeNodes* Owner() const { return FOwner; }
  int32_t Index() const;
  int32_t Level() const;
  int32_t AbsoluteIndex() const;
  int32_t Count() const { return static_cast<int32_t>(FChildren.size()); }
  TTreeNode* Item(int32_t index) const;
  bool HasChildren() const { return !FChildren.empty(); }
  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool value);
  void Expand(bool Recurse);
  void Collapse(bool Recurse);
  bool Selected() const;
  void SetSelected(bool value);
  // Navigation in the whole tree: the next node in order (children first),
  // siblings and the first child; nil where there is none.
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  TTreeNode* getFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
  TTreeNode* getNextSibling() const;
  TTreeNode* getPrevSibling() const;
  // Whether every ancestor is expanded.
  bool IsVisible() const;
  void Delete();
  // Starts editing the node's text; false when the view refuses.
  bool EditText();

 private:
  friend class TTreeNodes;
  std::vector<std::unique_ptr<TTreeNode>>& Siblings() const;

  TTreeNodes* FOwner;
  TTreeNode* FParent;
  String FText;
  void* FData = nullptr;
  bool FExpanded = false;
  std::vector<std::unique_ptr<TTreeNode>> FChildren;
};

class TTreeNodes : public TObject {
 public:
  explicit TTreeNodes(TTreeView* owner) : FOwner(owner) {}
  ~TTreeNodes() override;
  TTreeView* Owner() const { return FOwner; }
  // All nodes, collapsed ones included.
  int32_t Count() const;
  // The node at an absolute index.
  TTreeNode* Item(int32_t index) const;
  TTreeNode* GetFirstNode() const { return FRoots.empty() ? nullptr : FRoots.front().get(); }
  // A node after the last sibling of Sibling (a root when Sibling is nil).
  TTreeNode* Add(TTreeNode* Sibling, const String& S);
  TTreeNode* AddFirst(TTreeNode* Sibling, const String& S);
  TTreeNode* AddChild(TTreeNode* Parent, const String& S);
  TTreeNode* AddChildFirst(TTreeNode* Parent, const String& S);
  // A node just before Sibling (a last root when Sibling is nil).
  TTreeNode* Insert(TTreeNode* Sibling, const String& S);
  void Delete(TTreeNode* Node);
  void Clear();
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

 private:
  friend class TTreeNode;
  TTreeNode* InsertAt(TTreeNode* parent, size_t position, const String& text);
  void Changed();

  TTreeView* FOwner;
  std::vector<std::unique_ptr<TTreeNode>> FRoots;
  int32_t FUpdateCount = 0;
};

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVChangingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVExpandedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVEditingEvent = std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)>;
using TTVEditedEvent = std::function<void(TObject* Sender, TTreeNode* Node, String& S)>;

class TTreeView : public TCustomControl {
 public:
  explicit TTreeView(TComponent* AOwner);
  ~TTreeView() override;

  const TPropertyTable& PublishedProperties() const override;

  TTreeNodes* Items() const { return FItems.get(); }
  TTreeNode* Selected() const { return FSelected; }
  void SetSelected(TTreeNode* value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value);
  bool HotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  TTreeNode* HotNode() const { return FHot; }
  int32_t Indent() const { return FIndent; }
  void SetIndent(int32_t value);
  TTreeNode* TopItem() const;
  void FullExpand();
  void FullCollapse();

  // Label editing: the node being edited (nil when none) and its edit.
  TTreeNode* EditingNode() const { return FEditNode; }
  bool IsEditing() const { return FEditNode != nullptr; }
  TEdit* Editor() const { return FEditor.get(); }
  bool StartEditing(TTreeNode* node);
  // Ends editing, taking the edit's text unless Cancel.
  void EndEditing(bool Cancel);

  // Geometry in client coordinates: a visible node's row, its text and its button.
  int32_t ItemHeight();
  TRect RowRect(TTreeNode* node);
  TRect TextRect(TTreeNode* node);
  TRect ButtonRect(TTreeNode* node);
  TTreeNode* GetNodeAt(int32_t X, int32_t Y);
  std::vector<TTreeNode*> VisibleNodes() const;

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;
  TTVExpandedEvent OnExpanded;
  TTVExpandedEvent OnCollapsed;
  TTVEditingEvent OnEditing;
  TTVEditedEvent OnEdited;

  void Dispatch(TMessage& Message) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void DblClick() override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  // Called before a node and its children go away.
  void NodeDeleting(TTreeNode* node);
  void NodeExpandedChanged(TTreeNode* node);
  void ScrollIntoView(TTreeNode* node);
  void UserSelect(TTreeNode* node);
  // A click on the text of the node that was already selected waits out the
  // double-click time before editing starts.
  void ArmSlowClickEdit(TTreeNode* node);
  void SlowClickElapsed();

  std::unique_ptr<TTreeNodes> FItems;
  TTreeNode* FSelected = nullptr;
  TTreeNode* FHot = nullptr;
  bool FReadOnly = false, FRowSelect = false, FHotTrack = false;
  int32_t FIndent = 19;
  int32_t FTopRow = 0;
  // Kept between edits and only hidden when one ends, so that ending from
  // the edit's own key handler never frees it under its feet.
  std::unique_ptr<TEdit> FEditor;
  TTreeNode* FEditNode = nullptr;
  TTreeNode* FCommitNode = nullptr;
  std::unique_ptr<TTimer> FSlowClickTimer;
  TTreeNode* FSlowClickNode = nullptr;
};
