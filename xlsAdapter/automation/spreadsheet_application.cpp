// The application object and its workbook collection.
#include "platform/rtl/number_format.h"
#include "xlsAdapter/automation/spreadsheet_objects.h"
#include "xlsAdapter/automation/spreadsheet_server.h"

// Matches by address, not by name. If the removed workbook was the active one, the last in the
// list takes over, or none when the list is empty.
void TApplicationState::Remove(const TSpreadsheetDocument& book) {
  std::erase_if(Books, [&](const auto& open) { return open.get() == &book; });
  if (Active.get() == &book) Active = Books.empty() ? nullptr : Books.back();
}

namespace {

using TState = std::shared_ptr<TApplicationState>;

// The members capture the shared state, not this object, so each collection object made by
// WorkBooks works on the same list of books.
class TWorkbooksObject : public TAutomationObject {
 public:
  explicit TWorkbooksObject(TState state) : TAutomationObject(kSpreadsheetSource) {
    DefineMember(u"Count", {}, [state](const TOleArguments&) { return Variant(static_cast<int32_t>(state->Books.size())); });
    DefineMember(u"Open", {u"FileName"},
                 [state](const TOleArguments& args) {
                   const String fileName = args.Required(0).AsString();
                   std::shared_ptr<TSpreadsheetDocument> book;
                   for (const auto& open : state->Books)
                     if (open->FileName() == fileName) book = open;
                   // Opening a name that is already in the list gives back the same document, with
                   // its unsaved changes, and makes it active.
                   if (!book) {
                     // Open throws before the list is touched, so a failed opening leaves Books
                     // and Active as they were.
                     book = TSpreadsheetDocument::Open(fileName);
                     state->Books.push_back(book);
                   }
                   state->Active = book;
                   return WorkbookObject(state, book);
                 });
    DefineMember(u"Add", {}, [state](const TOleArguments&) {
      // The counter is not lowered when a workbook closes: after Book1 and Book2, closing Book1
      // and adding again gives Book3.
      const auto book = TSpreadsheetDocument::New(u"Book" + IntToStr(++state->BooksAdded));
      state->Books.push_back(book);
      state->Active = book;
      return WorkbookObject(state, book);
    });
    DefineMember(u"Item", {u"Index"}, [state](const TOleArguments& args) {
      const int32_t index = args.Required(0).AsInteger();
      if (index < 1 || index > static_cast<int32_t>(state->Books.size()))
        throw Exception(u"There is no workbook " + IntToStr(index));
      return WorkbookObject(state, state->Books[static_cast<size_t>(index - 1)]);
    });
    DefineDefaultMember(u"Item");
  }
};

class TApplicationObject : public TAutomationObject {
 public:
  // The lambdas take a copy of the state pointer instead of `this`, so no member refers back to
  // the application object.
  TApplicationObject() : TAutomationObject(kSpreadsheetSource), FState(std::make_shared<TApplicationState>()) {
    const TState state = FState;
    DefineMember(u"WorkBooks", {u"Index"}, [state](const TOleArguments& args) {
      const Variant books = Variant::FromDispatch(std::make_shared<TWorkbooksObject>(state));
      // With an index this is a shortcut: WorkBooks(2) runs Item(2) on a fresh collection object,
      // including its range check.
      return args.Has(0) ? DispatchOf(books).Invoke(u"Item", TInvokeKind::Get, {args[0]}, {}) : books;
    });
    DefineMember(u"ActiveWorkBook", {}, [state](const TOleArguments&) {
      return state->Active ? WorkbookObject(state, state->Active) : Variant::Null();
    });
    DefineMember(u"ActiveSheet", {}, [state](const TOleArguments&) {
      return state->Active ? WorksheetObject(state->Active, state->Active->ActiveSheet()) : Variant::Null();
    });
    // The active cell of a workbook is its active sheet's first cell: the
    // server keeps no cell selection.
    DefineMember(u"ActiveCell", {}, [state](const TOleArguments&) {
      return state->Active ? RangeObject(state->Active, state->Active->ActiveSheet(), TCellBlock{}) : Variant::Null();
    });
    // Quitting closes every workbook; changes not saved are lost (nobody can
    // be asked here).
    DefineMember(u"Quit", {}, [state](const TOleArguments&) {
      // Dropping the list is not enough, because workbook, sheet and range objects still held by a
      // client own the document too. Close frees the engine's file regardless and makes their
      // later use raise an exception.
      for (const auto& book : state->Books) book->Close();
      state->Books.clear();
      state->Active.reset();
      return Variant();
    });
  }
  ~TApplicationObject() override {
    // The state can outlive this object through the workbook objects that share it, so the books
    // are closed explicitly. After Quit the list is empty and nothing is left to do.
    for (const auto& book : FState->Books) book->Close();
  }

 private:
  TState FState;
};

}  // namespace

// Each call builds an application with its own state, so instances do not see one another's
// workbooks.
std::shared_ptr<TAutomationObject> CreateSpreadsheetApplication() { return std::make_shared<TApplicationObject>(); }

void RegisterSpreadsheetServer() { RegisterOleServer(u"excel.application", CreateSpreadsheetApplication); }
