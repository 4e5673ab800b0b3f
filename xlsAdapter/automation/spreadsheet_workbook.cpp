// The workbook object and its sheet collections.
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"
#include "xlsAdapter/automation/spreadsheet_objects.h"

namespace {

using TBook = std::shared_ptr<TSpreadsheetDocument>;

// The sheets a collection holds, in workbook order.
std::vector<std::shared_ptr<TSheetHandle>> Members(const TBook& book, bool worksheetsOnly) {
  // Built afresh on each call, so a collection object follows sheets added after it was made.
  std::vector<std::shared_ptr<TSheetHandle>> sheets;
  for (int32_t i = 1; i <= book->SheetCount(); ++i) {
    std::shared_ptr<TSheetHandle> sheet = book->Sheet(i);
    // Sheets of other kinds are left out and positions close up: if the second of three sheets is
    // no worksheet, WorkSheets.Item(2) is the third sheet of the workbook.
    if (!worksheetsOnly || book->IsWorksheet(*sheet)) sheets.push_back(std::move(sheet));
  }
  return sheets;
}

// The sheet a Before or After argument names (a sheet object or an index).
std::shared_ptr<TSheetHandle> SheetOf(const TBook& book, const Variant& which) {
  // A number counts all sheets of the workbook, even when Add is called on the WorkSheets
  // collection.
  if (!VarIsDispatch(which)) return book->Sheet(which.AsInteger());
  std::shared_ptr<TSheetHandle> sheet = SheetHandleOf(which);
  // Called for its exception alone: a worksheet object may belong to another workbook, and its
  // handle is then not found in this one.
  book->IndexOf(*sheet);
  return sheet;
}

class TSheetsObject : public TAutomationObject {
 public:
  TSheetsObject(const TBook& book, bool worksheetsOnly) : TAutomationObject(kSpreadsheetSource) {
    DefineMember(u"Count", {}, [book, worksheetsOnly](const TOleArguments&) {
      return Variant(static_cast<int32_t>(Members(book, worksheetsOnly).size()));
    });
    DefineMember(u"Item", {u"Index"}, [book, worksheetsOnly](const TOleArguments& args) {
      return SheetItem(book, worksheetsOnly, args.Required(0));
    });
    DefineDefaultMember(u"Item");
    DefineMember(u"Add", {u"Before", u"After", u"Count"}, [book](const TOleArguments& args) {
      // Before wins when both Before and After are given; with neither, the new sheets go in front
      // of the active one. After becomes the position behind the named sheet, so After the last of
      // 3 sheets gives 4, which InsertSheets takes as appending.
      int32_t before = book->IndexOf(*book->ActiveSheet());
      if (args.Has(0)) before = book->IndexOf(*SheetOf(book, args[0]));
      else if (args.Has(1)) before = book->IndexOf(*SheetOf(book, args[1])) + 1;
      // The range of the count is checked in InsertSheets, before anything is added.
      const int32_t count = args.Has(2) ? args[2].AsInteger() : 1;
      return WorksheetObject(book, book->InsertSheets(before, count));
    });
  }
};

// Shares ownership of the document, so the object remains valid after the workbook is closed. The
// application state is needed only by Close, to take the book off the list.
class TWorkbookObject : public TAutomationObject {
 public:
  TWorkbookObject(const std::shared_ptr<TApplicationState>& application, const TBook& book)
      : TAutomationObject(kSpreadsheetSource) {
    DefineMember(u"Name", {}, [book](const TOleArguments&) { return Variant(book->Name()); });
    DefineMember(u"FullName", {}, [book](const TOleArguments&) {
      // A workbook never saved has no path, so its plain name, such as Book1, is returned.
      return Variant(book->FileName().empty() ? book->Name() : book->FileName());
    });
    DefineMember(u"Sheets", {u"Index"}, [book](const TOleArguments& args) {
      return args.Has(0) ? SheetItem(book, false, args[0]) : SheetsObject(book, false);
    });
    DefineMember(u"WorkSheets", {u"Index"}, [book](const TOleArguments& args) {
      return args.Has(0) ? SheetItem(book, true, args[0]) : SheetsObject(book, true);
    });
    DefineMember(u"ActiveSheet", {}, [book](const TOleArguments&) { return WorksheetObject(book, book->ActiveSheet()); });
    DefineMember(u"Save", {}, [book](const TOleArguments&) {
      book->Save();
      return Variant();
    });
    DefineMember(u"SaveAs", {u"FileName"}, [book](const TOleArguments& args) {
      book->SaveAs(args.Required(0).AsString());
      return Variant();
    });
    // Writing True only sets the mark and stores nothing on disk. The next change through the
    // document clears it again.
    DefineMember(
        u"Saved", {}, [book](const TOleArguments&) { return Variant(book->Saved()); },
        [book](const TOleArguments&, const Variant& value) { book->SetSaved(value.AsBoolean()); });
    // Without SaveChanges, changes not saved are lost: nobody can be asked.
    DefineMember(u"Close", {u"SaveChanges", u"FileName"}, [application, book](const TOleArguments& args) {
      // Saving comes first, so if it throws, for instance because a new workbook has no file name,
      // the workbook stays open and listed. FileName has no effect unless SaveChanges is true.
      if (args.Has(0) && args[0].AsBoolean()) {
        if (args.Has(1)) book->SaveAs(args[1].AsString());
        else book->Save();
      }
      // Remove may drop the list's reference, but the one captured here keeps the document alive
      // for Close.
      application->Remove(*book);
      book->Close();
      return Variant();
    });
  }
};

}  // namespace

Variant WorkbookObject(const std::shared_ptr<TApplicationState>& application, const TBook& book) {
  return Variant::FromDispatch(std::make_shared<TWorkbookObject>(application, book));
}

Variant SheetsObject(const TBook& book, bool worksheetsOnly) {
  book->SheetCount();  // a closed workbook has no sheets to list
  return Variant::FromDispatch(std::make_shared<TSheetsObject>(book, worksheetsOnly));
}

Variant SheetItem(const TBook& book, bool worksheetsOnly, const Variant& index) {
  const std::vector<std::shared_ptr<TSheetHandle>> sheets = Members(book, worksheetsOnly);
  // A text is looked up as a name, regardless of case, and not converted to a number: "2" finds a
  // sheet called 2, not the second sheet.
  if (VarIsStr(index)) {
    for (const auto& sheet : sheets)
      if (AnsiSameText(book->SheetName(*sheet), index.AsString())) return WorksheetObject(book, sheet);
    throw Exception(u"There is no sheet named \"" + index.AsString() + u"\"");
  }
  const int32_t position = index.AsInteger();
  // The limit is the size of the filtered list, so it can be lower than the workbook's sheet
  // count.
  if (position < 1 || position > static_cast<int32_t>(sheets.size()))
    throw Exception(u"There is no sheet " + IntToStr(position));
  // The object receives the handle rather than the position, so it keeps meaning the same sheet
  // when others are inserted before it.
  return WorksheetObject(book, sheets[static_cast<size_t>(position - 1)]);
}
