/*
 * Implements a tree control together with the nodes it shows. Nodes are owned through unique_ptr
 * by their parent's child list or by the root list, while the view's pointers to the selected, hot
 * and edited nodes are plain ones, so the view is told of a deletion before the node is freed.
 * Changes of text or structure ask for a repaint through Changed(), and opening or closing a node
 * goes through NodeExpandedChanged(). Rows are not stored: painting, hit testing and keys rebuild
 * the list of visible nodes and offset it by FTopRow. Input selects through UserSelect(), which
 * OnChanging can refuse; program code uses SetSelected() directly.
 */
#include "platform/ui/controls/lists/tree_view.h"

#include <algorithm>

#include "platform/graphics/draw_text.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window_messages.h"

namespace {
// Odd, so that the button has a middle pixel with four on either side for the lines of the plus
// sign.
constexpr int32_t kButtonSize = 9;
// Blank space on each side of the text: TextRect adds it twice to the width, Paint once to the
// left edge.
constexpr int32_t kTextGap = 3;

// The next node below this one when only expanded nodes show their children.
TTreeNode* NextVisible(const TTreeNode* node) {
  if (node->Expanded() && node->HasChildren()) return node->getFirstChild();
  // With no open children, climbs until the node or one of its ancestors has a following sibling;
  // after the last row there is none and the result is null.
  for (const TTreeNode* n = node; n; n = n->Parent()) {
    if (TTreeNode* sibling = n->getNextSibling()) return sibling;
  }
  return nullptr;
}
}  // namespace

// ---- TTreeNode

std::vector<std::unique_ptr<TTreeNode>>& TTreeNode::Siblings() const {
  // A node without a parent is a root and lives in the collection's own list. The list is returned
  // writable because Delete erases from it.
  return FParent ? FParent->FChildren : FOwner->FRoots;
}

void TTreeNode::SetText(const String& value) {
  if (FText == value) return;
  FText = value;
  FOwner->Changed();
}

// Searches the sibling list each time, since no position is stored in the node; inserting and
// deleting therefore need no renumbering.
int32_t TTreeNode::Index() const {
  auto& list = Siblings();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t TTreeNode::Level() const {
  int32_t level = 0;
  for (TTreeNode* p = FParent; p; p = p->FParent) ++level;
  return level;
}

// Counts in depth-first order, collapsed branches included. With root A holding B and C, followed
// by root D, the index of D is 3. The cost grows with the position.
int32_t TTreeNode::AbsoluteIndex() const {
  int32_t index = 0;
  for (TTreeNode* n = FOwner->GetFirstNode(); n && n != this; n = n->GetNext()) ++index;
  return index;
}

TTreeNode* TTreeNode::Item(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FChildren[static_cast<size_t>(index)].get();
}

void TTreeNode::SetExpanded(bool value) {
  if (FExpanded == value) return;
  // The flag changes before the view is told, because NodeExpandedChanged reads it and counts the
  // visible rows with it. Setting the same value again returns above, so no event fires twice.
  FExpanded = value;
  if (TTreeView* view = FOwner->Owner()) view->NodeExpandedChanged(this);
}

void TTreeNode::Expand(bool Recurse) {
  // A node without children is not marked as expanded, but the recursion still runs down to the
  // leaves. Each node that opens reports to the view separately.
  if (HasChildren()) SetExpanded(true);
  if (Recurse) {
    for (auto& child : FChildren) child->Expand(true);
  }
}

void TTreeNode::Collapse(bool Recurse) {
  // This node closes before its children, so a selection somewhere below moves straight to it
  // instead of climbing one level at a time.
  SetExpanded(false);
  if (Recurse) {
    for (auto& child : FChildren) child->Collapse(true);
  }
}

bool TTreeNode::Selected() const { return FOwner->Owner() && FOwner->Owner()->Selected() == this; }

void TTreeNode::SetSelected(bool value) {
  TTreeView* view = FOwner->Owner();
  if (!view) return;
  if (value) {
    // Goes past OnChanging, as program code does; the view opens the ancestors and scrolls to the
    // node.
    view->SetSelected(this);
  } else if (Selected()) {
    view->SetSelected(nullptr);
  }
}

TTreeNode* TTreeNode::getNextSibling() const {
  auto& list = Siblings();
  int32_t i = Index();
  return i + 1 < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
  int32_t i = Index();
  return i > 0 ? Siblings()[static_cast<size_t>(i - 1)].get() : nullptr;
}

// Steps through the whole tree whether nodes are open or not; NextVisible is the variant that
// skips closed branches.
TTreeNode* TTreeNode::GetNext() const {
  if (HasChildren()) return getFirstChild();
  for (const TTreeNode* n = this; n; n = n->FParent) {
    if (TTreeNode* sibling = n->getNextSibling()) return sibling;
  }
  return nullptr;
}

// The reverse of GetNext: the node before this one is the deepest last descendant of the previous
// sibling, or the parent for a first child. The first root gives null.
TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* prev = getPrevSibling();
  if (!prev) return FParent;
  while (prev->HasChildren()) prev = prev->FChildren.back().get();
  return prev;
}

// Looks at the ancestors only; a node that counts as visible here may still be scrolled out of the
// window.
bool TTreeNode::IsVisible() const {
  for (TTreeNode* p = FParent; p; p = p->FParent) {
    if (!p->FExpanded) return false;
  }
  return true;
}

// Destroys this node and everything below it, so the caller must not touch the node afterwards.
void TTreeNode::Delete() { FOwner->Delete(this); }

bool TTreeNode::EditText() { return FOwner->Owner()->StartEditing(this); }

// ---- TTreeNodes

TTreeNodes::~TTreeNodes() {
  // Without an owner, Changed() does nothing while the roots are being freed.
  FOwner = nullptr;
  FRoots.clear();
}

int32_t TTreeNodes::Count() const {
  int32_t count = 0;
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) ++count;
  return count;
}

// Uses the same numbering as AbsoluteIndex and gives null past the end. It walks from the first
// node, so a loop over all indexes takes quadratic time; GetNext is the cheaper way.
TTreeNode* TTreeNodes::Item(int32_t index) const {
  if (index < 0) return nullptr;
  TTreeNode* n = GetFirstNode();
  for (; n && index > 0; --index) n = n->GetNext();
  return n;
}

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, size_t position, const String& text) {
  auto& list = parent ? parent->FChildren : FRoots;
  auto node = std::make_unique<TTreeNode>(this, parent);
  node->FText = text;
  // Taken before the move below, which leaves the unique_ptr empty.
  TTreeNode* result = node.get();
  // The position is limited to the list's size, so SIZE_MAX from the callers means append.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), std::move(node));
  Changed();
  return result;
}

// The sibling only tells which parent to use: the new node goes to the end of that list, not next
// to the sibling.
TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const String& S) {
  TTreeNode* parent = Sibling ? Sibling->Parent() : nullptr;
  return InsertAt(parent, SIZE_MAX, S);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const String& S) {
  return InsertAt(Sibling ? Sibling->Parent() : nullptr, 0, S);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const String& S) { return InsertAt(Parent, SIZE_MAX, S); }

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const String& S) { return InsertAt(Parent, 0, S); }

TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const String& S) {
  if (!Sibling) return InsertAt(nullptr, SIZE_MAX, S);
  // The new node takes the sibling's place: with the sibling at 2, it lands at 2 and the sibling
  // moves to 3.
  return InsertAt(Sibling->Parent(), static_cast<size_t>(Sibling->Index()), S);
}

void TTreeNodes::Delete(TTreeNode* Node) {
  if (!Node || Node->FOwner != this) return;
  // Must come before the erase, as the view looks for neighbours and climbs through parents of a
  // node that is still linked.
  if (FOwner) FOwner->NodeDeleting(Node);
  auto& list = Node->Siblings();
  // Read now, because the erase frees the node and its subtree.
  TTreeNode* parent = Node->FParent;
  list.erase(list.begin() + Node->Index());
  // Clears the field directly, so OnCollapsed does not fire. A child added later starts out
  // hidden.
  if (parent && parent->FChildren.empty()) parent->FExpanded = false;
  Changed();
}

void TTreeNodes::Clear() {
  if (FRoots.empty()) return;
  if (FOwner) {
    FOwner->FHot = nullptr;
    if (FOwner->FSelected) {
      FOwner->FSelected = nullptr;
      if (FOwner->OnChange) FOwner->OnChange(FOwner, nullptr);
    }
  }
  FRoots.clear();
  Changed();
}

void TTreeNodes::EndUpdate() {
  // Only the step down to zero repaints, so nested updates end in a single one; a surplus call has
  // no effect.
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TTreeNodes::Changed() {
  if (FOwner && FUpdateCount == 0) FOwner->Invalidate();
}

// ---- TTreeView

TTreeView::TTreeView(TComponent* AOwner) : TCustomControl(AOwner), FItems(std::make_unique<TTreeNodes>(this)) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView() {
  // These point into nodes that the next line frees.
  FEditNode = FCommitNode = FSlowClickNode = nullptr;
  FItems.reset();
}

void TTreeView::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    // Asks the dialog to leave arrow keys and characters to the tree; otherwise the arrows would
    // move the focus between controls.
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    return;
  }
  if (Message.Msg == WM_MOUSELEAVE && FHot) {
    FHot = nullptr;
    Invalidate();
  }
  // The selection shows in the highlight colour only while the tree has the focus.
  if (Message.Msg == WM_SETFOCUS || Message.Msg == WM_KILLFOCUS) Invalidate();
  TCustomControl::Dispatch(Message);
}

void TTreeView::SetSelected(TTreeNode* value) {
  if (value == FSelected) return;
  FSelected = value;
  if (value) {
    // The ancestors open first, since ScrollIntoView finds only nodes that are in the visible
    // list.
    for (TTreeNode* p = value->Parent(); p; p = p->Parent()) p->SetExpanded(true);
    ScrollIntoView(value);
  }
  Invalidate();
  if (OnChange) OnChange(this, value);
}

// The path for mouse and keys. A null node is ignored, so a click on empty space keeps the
// selection.
void TTreeView::UserSelect(TTreeNode* node) {
  if (!node || node == FSelected) return;
  bool allow = true;
  if (OnChanging) OnChanging(this, node, allow);
  if (allow) SetSelected(node);
}

void TTreeView::SetRowSelect(bool value) {
  FRowSelect = value;
  Invalidate();
}

void TTreeView::SetHotTrack(bool value) {
  FHotTrack = value;
  // MouseMove returns early once tracking is off, so a hot node left here would stay underlined.
  if (!value) FHot = nullptr;
  Invalidate();
}

void TTreeView::SetIndent(int32_t value) {
  FIndent = std::max(value, 0);
  Invalidate();
}

void TTreeView::FullExpand() {
  for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->getNextSibling()) n->Expand(true);
}

void TTreeView::FullCollapse() {
  for (TTreeNode* n = FItems->GetFirstNode(); n; n = n->getNextSibling()) n->Collapse(true);
}

// A node's position in the result is its row number before scrolling. The list is built anew on
// each call, so callers that need several rows should keep it.
std::vector<TTreeNode*> TTreeView::VisibleNodes() const {
  std::vector<TTreeNode*> nodes;
  for (TTreeNode* n = FItems->GetFirstNode(); n; n = NextVisible(n)) nodes.push_back(n);
  return nodes;
}

TTreeNode* TTreeView::TopItem() const {
  std::vector<TTreeNode*> nodes = VisibleNodes();
  return FTopRow < static_cast<int32_t>(nodes.size()) ? nodes[static_cast<size_t>(FTopRow)] : nullptr;
}

int32_t TTreeView::ItemHeight() {
  Canvas()->Font()->Assign(Font());
  return Canvas()->TextHeight(u"Wg") + 3;
}

TRect TTreeView::RowRect(TTreeNode* node) {
  std::vector<TTreeNode*> nodes = VisibleNodes();
  auto it = std::find(nodes.begin(), nodes.end(), node);
  if (it == nodes.end()) return {};
  // Relative to the top row, so rows scrolled off get negative coordinates. Row 5 with FTopRow 2
  // and a height of 16 spans 48 to 64.
  int32_t row = static_cast<int32_t>(it - nodes.begin()) - FTopRow;
  int32_t h = ItemHeight();
  return {0, row * h, ClientWidth(), (row + 1) * h};
}

TRect TTreeView::ButtonRect(TTreeNode* node) {
  TRect row = RowRect(node);
  if (IsRectEmpty(row) || !node->HasChildren()) return {};
  // The button sits in the middle of the indent column of its level. At level 1 with an indent of
  // 19 the centre is 19 + 9 = 28, and the button reaches from 24 to 33.
  int32_t centre = node->Level() * FIndent + FIndent / 2;
  int32_t middle = (row.Top + row.Bottom) / 2;
  return {centre - kButtonSize / 2, middle - kButtonSize / 2, centre - kButtonSize / 2 + kButtonSize,
          middle - kButtonSize / 2 + kButtonSize};
}

TRect TTreeView::TextRect(TTreeNode* node) {
  TRect row = RowRect(node);
  if (IsRectEmpty(row)) return {};
  // One column further than the level, which leaves room for the button: 38 at level 1 with an
  // indent of 19.
  int32_t left = (node->Level() + 1) * FIndent;
  Canvas()->Font()->Assign(Font());
  return {left, row.Top, left + Canvas()->TextWidth(node->Text()) + 2 * kTextGap, row.Bottom};
}

TTreeNode* TTreeView::GetNodeAt(int32_t X, int32_t Y) {
  // Needed before the division, which rounds towards zero: a point just above the client area
  // would otherwise hit the top row.
  if (Y < 0) return nullptr;
  std::vector<TTreeNode*> nodes = VisibleNodes();
  int32_t row = Y / ItemHeight() + FTopRow;
  if (row >= static_cast<int32_t>(nodes.size()) || X < 0 || X >= ClientWidth()) return nullptr;
  return nodes[static_cast<size_t>(row)];
}

void TTreeView::ScrollIntoView(TTreeNode* node) {
  std::vector<TTreeNode*> nodes = VisibleNodes();
  auto it = std::find(nodes.begin(), nodes.end(), node);
  if (it == nodes.end()) return;
  int32_t row = static_cast<int32_t>(it - nodes.begin());
  int32_t rows = std::max(1, ClientHeight() / ItemHeight());
  if (row < FTopRow) FTopRow = row;
  // Makes the node the last full row: row 12 with 5 rows showing gives a top row of 8.
  if (row >= FTopRow + rows) FTopRow = row - rows + 1;
}

void TTreeView::NodeDeleting(TTreeNode* node) {
  // True for the deleted node and all its descendants, as they are freed together; a null pointer
  // gives false.
  auto within = [node](TTreeNode* n) {
    for (; n; n = n->Parent()) {
      if (n == node) return true;
    }
    return false;
  };
  if (within(FHot)) FHot = nullptr;
  if (within(FSlowClickNode)) FSlowClickNode = nullptr;
  if (within(FCommitNode)) FCommitNode = nullptr;
  if (within(FEditNode)) EndEditing(true);
  if (!within(FSelected)) return;
  // The selection moves to the next sibling, else the previous one, else the parent.
  TTreeNode* next = node->getNextSibling();
  if (!next) next = node->getPrevSibling();
  if (!next) next = node->Parent();
  // Cleared first so that SetSelected does not compare the new node with the one going away.
  FSelected = nullptr;
  SetSelected(next);
  // With nothing left to select, SetSelected returned early because FSelected was already null, so
  // the event is raised here.
  if (!next && OnChange) OnChange(this, nullptr);
}

void TTreeView::NodeExpandedChanged(TTreeNode* node) {
  // A selection hidden by the collapse moves up to the collapsed node.
  if (!node->Expanded() && FSelected && FSelected != node) {
    for (TTreeNode* p = FSelected->Parent(); p; p = p->Parent()) {
      if (p == node) {
        SetSelected(node);
        break;
      }
    }
  }
  int32_t visible = static_cast<int32_t>(VisibleNodes().size());
  // Closing a node can leave fewer rows than were scrolled past: a top row of 20 with 8 rows left
  // becomes 7, and an empty tree gives 0.
  FTopRow = std::max(0, std::min(FTopRow, visible - 1));
  Invalidate();
  if (node->Expanded() && OnExpanded) OnExpanded(this, node);
  if (!node->Expanded() && OnCollapsed) OnCollapsed(this, node);
}

void TTreeView::KeyDown(WORD& Key, TShiftState Shift) {
  // The base class comes first and gets Key by reference, so it can change or clear the key before
  // the tree acts on it.
  TCustomControl::KeyDown(Key, Shift);
  if (Key == VK_F2 && Shift.Empty() && FSelected) {
    StartEditing(FSelected);
    Key = 0;
    return;
  }
  std::vector<TTreeNode*> nodes = VisibleNodes();
  if (nodes.empty()) return;
  auto at = std::find(nodes.begin(), nodes.end(), FSelected);
  int32_t row = at == nodes.end() ? -1 : static_cast<int32_t>(at - nodes.begin());
  int32_t last = static_cast<int32_t>(nodes.size()) - 1;
  // One row less than fits, so that a page move keeps a row in common with the page before.
  int32_t page = std::max(1, ClientHeight() / ItemHeight() - 1);
  // Moves past either end stop at the first or last row, where UserSelect ignores a node that is
  // already selected.
  auto rowNode = [&](int32_t r) { return nodes[static_cast<size_t>(std::clamp(r, 0, last))]; };
  switch (Key) {
    case VK_DOWN: UserSelect(rowNode(row + 1)); break;
    case VK_UP: UserSelect(rowNode(row < 0 ? 0 : row - 1)); break;
    case VK_NEXT: UserSelect(rowNode(row + page)); break;
    case VK_PRIOR: UserSelect(rowNode(row - page)); break;
    case VK_HOME: UserSelect(rowNode(0)); break;
    case VK_END: UserSelect(rowNode(last)); break;
    case VK_LEFT:
      if (!FSelected) break;
      if (FSelected->Expanded()) {
        FSelected->Collapse(false);
      } else if (FSelected->Parent()) {
        UserSelect(FSelected->Parent());
      }
      break;
    case VK_RIGHT:
      if (!FSelected || !FSelected->HasChildren()) break;
      if (!FSelected->Expanded()) {
        FSelected->Expand(false);
      } else {
        UserSelect(FSelected->getFirstChild());
      }
      break;
    // Keeps Key as it is; the handled keys are set to 0 below, even when nothing moved.
    default: return;
  }
  Key = 0;
}

void TTreeView::KeyPress(char16_t& Key) {
  TCustomControl::KeyPress(Key);
  if (!FSelected) return;
  switch (Key) {
    case u'+': FSelected->Expand(false); break;
    case u'-': FSelected->Collapse(false); break;
    case u'*': FSelected->Expand(true); break;
    default: return;
  }
  Key = 0;
}

void TTreeView::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  TTreeNode* node = GetNodeAt(X, Y);
  if (!node) return;
  TRect button = ButtonRect(node);
  if (!IsRectEmpty(button)) {
    TRect hit = button;
    // Widens the target by 3 pixels on each side, from 9 to 15, and a hit there toggles the node
    // without selecting it.
    InflateRect(hit, 3, 3);
    if (PtInRect(hit, {X, Y})) {
      node->SetExpanded(!node->Expanded());
      return;
    }
  }
  bool onText = PtInRect(TextRect(node), {X, Y});
  // Read before UserSelect changes the selection; otherwise the click that selects a node would
  // also arm its editing.
  bool wasSelected = node == FSelected;
  if (FRowSelect || onText) UserSelect(node);
  if (wasSelected && onText && !Shift.Contains(ssDouble)) ArmSlowClickEdit(node);
}

void TTreeView::DblClick() {
  // Forgets the node remembered by a slow click, as a double click has its own meaning.
  FSlowClickNode = nullptr;
  TCustomControl::DblClick();
  TPoint p = ScreenToClient(GetCursorPosition());
  TTreeNode* node = GetNodeAt(p.x, p.y);
  if (node && node == FSelected && node->HasChildren()) node->SetExpanded(!node->Expanded());
}

void TTreeView::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!FHotTrack) return;
  TTreeNode* node = GetNodeAt(X, Y);
  // Without row selection only the text reacts to the pointer, just as only the text selects on a
  // click.
  if (node && !FRowSelect && !PtInRect(TextRect(node), {X, Y})) node = nullptr;
  if (node == FHot) return;
  FHot = node;
  if (HandleAllocated()) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Handle();
    TrackMouseEvent(&track);
  }
  Invalidate();
}

void TTreeView::Paint() {
  TCanvas* c = Canvas();
  TWindowTheme theme(Handle(), u"treeview");
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->Font()->Assign(Font());
  std::vector<TTreeNode*> nodes = VisibleNodes();
  int32_t h = ItemHeight();
  for (size_t i = static_cast<size_t>(FTopRow); i < nodes.size(); ++i) {
    TTreeNode* node = nodes[i];
    int32_t top = (static_cast<int32_t>(i) - FTopRow) * h;
    // Rows below the window need no drawing.
    if (top > ClientHeight()) break;
    // The selection goes under the expand button: a selected whole row
    // still shows whether it can be opened.
    TRect text = TextRect(node);
    TRect highlight = FRowSelect ? RowRect(node) : text;
    bool selected = node == FSelected;
    bool active = Focused();
    if (selected) {
      c->Brush()->SetColor(active ? clHighlight : clBtnFace);
      c->FillRect(highlight);
    }
    TRect button = ButtonRect(node);
    if (!IsRectEmpty(button) && theme) {
      theme.Draw(c->Handle(), TVP_GLYPH, node->Expanded() ? GLPS_OPENED : GLPS_CLOSED, button);
    } else if (!IsRectEmpty(button)) {
      // Without a theme the button is drawn by hand: a box with a horizontal line, and for a
      // closed node a vertical one that makes it a plus.
      c->Brush()->SetColor(clWindow);
      c->Pen()->SetColor(clGrayText);
      c->Rectangle(button);
      int32_t my = (button.Top + button.Bottom) / 2, mx = (button.Left + button.Right) / 2;
      c->Pen()->SetColor(clWindowText);
      c->MoveTo(button.Left + 2, my);
      c->LineTo(button.Right - 2, my);
      if (!node->Expanded()) {
        c->MoveTo(mx, button.Top + 2);
        c->LineTo(mx, button.Bottom - 2);
      }
    }
    c->Brush()->SetColor(selected ? (active ? clHighlight : clBtnFace) : Color());
    c->Font()->SetColor(selected && active ? clHighlightText : (node == FHot ? clHotLight : Font()->Color()));
    c->Font()->SetStyle(node == FHot ? TFontStyles{fsUnderline} : Font()->Style());
    // A clear brush lets the text go over the highlight without filling its own background; it is
    // solid again before the next row fills its rectangle.
    c->Brush()->SetStyle(bsClear);
    c->TextOut(text.Left + kTextGap, text.Top + 1, node->Text());
    c->Brush()->SetStyle(bsSolid);
    c->Font()->SetStyle(Font()->Style());
    if (selected && active) c->DrawFocusRect(highlight);
  }
}
