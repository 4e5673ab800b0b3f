/*
 * Holds fixed UTF-16 texts as compile-time constants that raising code hands to an exception, with
 * a list of arguments where the text has conversions. Being inline, they can be included in many
 * source files and still have one definition each. The number, order and kind of the conversions
 * form a contract with the callers: %s stands for a string and %d for an integer, so rewording a
 * text must keep them as they are.
 */
#pragma once
// The class library's own message texts, in one table. They are German, as the
// class library's messages are, except those about files: a file that cannot
// be created, opened or written is told to the program's user, beside the
// system's reason, in the language of the program's windows. "%"
// conversions are filled by `Format`.

namespace Messages {
inline constexpr char16_t SOperationAborted[] = u"Operation abgebrochen";
// This text and the next two differ just in what exceeded the limit; each takes one integer for
// the brackets.
inline constexpr char16_t SListIndexError[] = u"Listenindex überschreitet das Maximum (%d)";
inline constexpr char16_t SListCapacityError[] = u"Listenkapazität überschreitet das Maximum (%d)";
inline constexpr char16_t SListCountError[] = u"Listenanzahl überschreitet das Maximum (%d)";
inline constexpr char16_t SDuplicateString[] = u"Stringliste erlaubt keine Duplikate";
inline constexpr char16_t SSortedListError[] = u"Operation bei sortierten Listen nicht erlaubt";
// StrToInt and StrToInt64 pass the input unchanged, leading spaces included. The quotes show where
// it starts and ends, so empty input appears as ''.
inline constexpr char16_t SInvalidInteger[] = u"'%s' ist kein gültiger Integerwert";
// StrToFloat raises this for bad syntax and also for a well-formed number too large for the
// extended type.
inline constexpr char16_t SInvalidFloat[] = u"'%s' ist kein gültiger Gleitkommawert";
inline constexpr char16_t SInvalidDate[] = u"'%s' ist kein gültiges Datum";
inline constexpr char16_t SInvalidTime[] = u"'%s' ist keine gültige Zeit";
inline constexpr char16_t SInvalidDateTime[] = u"'%s' ist kein gültiges Datum und Zeit";
// Neither this nor the time text below has a conversion, so the rejected values do not appear in
// the message.
inline constexpr char16_t SDateEncodeError[] = u"Ungültiges Argument zum Codieren des Datums";
inline constexpr char16_t STimeEncodeError[] = u"Ungültiges Argument zum Codieren der Uhrzeit";
// The comment on FormatFloat in number_format.h quotes this text word for word; keep the two in
// step.
inline constexpr char16_t SFormatTooLong[] = u"Format-String zu lang";
// One text covers two failures, a malformed format and one that does not suit its argument.
inline constexpr char16_t SInvalidFormat[] = u"Format '%s' ungültig oder nicht kompatibel mit Argument";
inline constexpr char16_t SArgumentMissing[] = u"Kein Argument für Format '%s'";
inline constexpr char16_t SZeroDivide[] = u"Division durch Null";
inline constexpr char16_t SInvalidOp[] = u"Ungültige Gleitkommaoperation";
inline constexpr char16_t SOverflow[] = u"Gleitkommaüberlauf";
inline constexpr char16_t SIntOverflow[] = u"Integerüberlauf";
inline constexpr char16_t SInvalidCast[] = u"Ungültige Typumwandlung";
inline constexpr char16_t SAbstractError[] = u"Abstrakter Fehler";
inline constexpr char16_t SAssertionFailed[] = u"Assertion fehlgeschlagen";
inline constexpr char16_t SOutOfMemory[] = u"Zu wenig Arbeitsspeicher";
// The first name is what is being assigned, the second is the target; swapping them reverses the
// meaning.
inline constexpr char16_t SAssignError[] = u"%s kann nicht zu %s zugewiesen werden";
// Takes the file name alone, for use where no system reason is at hand.
inline constexpr char16_t SFCreateError[] = u"Cannot create file %s";
inline constexpr char16_t SFOpenError[] = u"Cannot open file %s";
// A file the system would not create or open: the file, then the system's reason.
inline constexpr char16_t SFCreateErrorEx[] = u"Cannot create file %s: %s";
// Both conversions are strings, so swapped arguments would go unnoticed by their type and put the
// reason where the file name belongs.
inline constexpr char16_t SFOpenErrorEx[] = u"Cannot open file %s: %s";
inline constexpr char16_t SReadError[] = u"Stream-Lesefehler";
inline constexpr char16_t SWriteError[] = u"Stream-Schreibfehler";
// A file the system would not write: the file, then the system's reason.
inline constexpr char16_t SFWriteError[] = u"Cannot write file %s: %s";
// The memory streams raise this both for a size outside 0 to MaxSize and for a failed allocation,
// so the text does not tell the two apart.
inline constexpr char16_t SMemoryStreamError[] = u"Kein Speicher für Memory-Stream";
// The number is the one detail that distinguishes one input/output failure from another here.
inline constexpr char16_t SInOutError[] = u"E/A-Fehler %d";
inline constexpr char16_t SFileNotFound[] = u"Datei nicht gefunden";
inline constexpr char16_t SInvalidImage[] = u"Ungültiges Stream-Format";
inline constexpr char16_t SUnknownProperty[] = u"Eigenschaft %s existiert nicht";
inline constexpr char16_t SInvalidPropertyValue[] = u"Ungültiger Eigenschaftswert";
inline constexpr char16_t SClassNotFound[] = u"Klasse %s nicht gefunden";
inline constexpr char16_t SDuplicateName[] = u"Eine Komponente mit der Bezeichnung %s existiert bereits";
inline constexpr char16_t SCantWriteResourceStream[] = u"In einen Ressourcen-Stream kann nicht geschrieben werden";
inline constexpr char16_t SDuplicateClass[] = u"Eine Klasse mit der Bezeichnung %s existiert bereits";
inline constexpr char16_t SCannotCreateDir[] = u"Verzeichnis kann nicht erstellt werden";
inline constexpr char16_t SScanLine[] = u"Bereichsüberschreitung bei Zeilenindex";
// The # is literal text, so code 53 reads "JPEG-Fehler #53".
inline constexpr char16_t SJPEGError[] = u"JPEG-Fehler #%d";
inline constexpr char16_t SChangeIconSize[] = u"Die Größe eines Symbols kann nicht geändert werden";
// The dot is already in the text: pass "abc" to get "(.abc)", since ".abc" would show two dots.
inline constexpr char16_t SUnknownExtension[] = u"Unbekannte Bilddateierweiterung (.%s)";
inline constexpr char16_t SResNotFound[] = u"Ressource %s wurde nicht gefunden";
inline constexpr char16_t SIniFileWriteError[] = u"%s kann nicht geschrieben werden";
inline constexpr char16_t SRegCreateFailed[] = u"Erzeugen von Schlüssel %s fehlgeschlagen";
inline constexpr char16_t SRegSetDataFailed[] = u"Fehler beim Setzen der Daten für '%s'";
inline constexpr char16_t SRegGetDataFailed[] = u"Ungültiger Datentyp für '%s'";
// The source type comes first and the target type second, the same order as in the overflow text
// below.
inline constexpr char16_t SVarTypeCastError[] = u"Variante des Typs (%s) konnte nicht in Typ (%s) konvertiert werden";
inline constexpr char16_t SVarOverflow[] = u"Überlauf bei der Konvertierung einer Variante des Typs (%s) in Typ (%s)";
inline constexpr char16_t SVarArrayBounds[] = u"Variant- oder sicheres Array-Index außerhalb des gültigen Bereichs";
inline constexpr char16_t SVarArrayCreate[] = u"Fehler beim Erzeugen des Variant- oder sicheren Arrays";
inline constexpr char16_t SPrinting[] = u"Druckvorgang läuft";
inline constexpr char16_t SNotPrinting[] = u"Drucker druckt gerade nicht";
inline constexpr char16_t SPrintFileError[] = u"Druckdatei %s kann nicht geschrieben werden";
inline constexpr char16_t SControlParentSetToSelf[] = u"Ein Steuerelement kann nicht sein eigenes übergeordnetes Element sein";
inline constexpr char16_t SCannotFocus[] = u"Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten";
inline constexpr char16_t SParentRequired[] = u"Element '%s' hat kein übergeordnetes Fenster";
inline constexpr char16_t SVisibleChanged[] = u"Eigenschaft Visible kann in OnShow oder OnHide nicht verändert werden";
inline constexpr char16_t SCannotShowModal[] = u"Aus einem sichtbaren Fenster kann kein modales gemacht werden";
inline constexpr char16_t SMDIChildNotVisible[] = u"Ein MDI-Kindformular kann nicht verborgen werden";
inline constexpr char16_t SCannotOpenClipboard[] = u"Zwischenablage kann nicht geöffnet werden";
inline constexpr char16_t SWindowCreate[] = u"Fehler beim Erzeugen des Fensters";
inline constexpr char16_t SNoMDIForm[] = u"Formular kann nicht erstellt werden. Zurzeit sind keine MDI-Formulare aktiv";
inline constexpr char16_t SGridIndexOutOfRange[] = u"Gitterindex außerhalb des gültigen Bereichs";
// The limit is strict: with 5 columns at most 4 may be fixed. The row text below states the same
// for rows.
inline constexpr char16_t SFixedColTooBig[] = u"Die Anzahl fester Spalten muss kleiner sein als die Spaltenanzahl";
inline constexpr char16_t SFixedRowTooBig[] = u"Die Anzahl fester Zeilen muss kleiner sein als die Zeilenanzahl";
inline constexpr char16_t SInvalidStringGridOp[] = u"Zeilen können nicht in das Gitter eingefügt oder daraus gelöscht werden";
inline constexpr char16_t SMaskEditErr[] = u"Ungültiger Eingabewert.  Benutzen Sie die Esc-Taste, um die Änderungen rückgängig zu machen";
}  // namespace Messages
