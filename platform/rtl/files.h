#pragma once
// File system operations on path names. Failures answer false, as in the
// class library, unless stated otherwise.
#include "platform/rtl/strings.h"

class Exception;

// A file that is not a folder; symbolic links are followed.
bool FileExists(const String& fileName);
bool DirectoryExists(const String& directory);
// Removes a file (not a folder).
bool DeleteFile(const String& fileName);
// Renames a file or folder; fails when newName already exists.
bool RenameFile(const String& oldName, const String& newName);
// Moves source over target in one step, replacing target (safe saving).
bool ReplaceFile(const String& source, const String& target);
// The system's text for an error number (errno): why a file operation failed.
String SysErrorMessage(int errorCode);
// A name beside the file (its name + "." + process id + "-" + a counter +
// ".tmp") that no file has yet: where a file is written before it replaces
// the named one. Safe to call from several threads.
String TemporaryNameFor(const String& fileName);
// Makes an error about the temporary file a save writes first speak of the
// file the user named, the one the user knows.
void NameTargetInsteadOfTemporary(Exception& error, const String& temporary, const String& target);
bool CreateDir(const String& directory);
bool RemoveDir(const String& directory);
// Creates the folder with every missing parent. An empty name raises
// EInOutError ("Verzeichnis kann nicht erstellt werden").
bool ForceDirectories(const String& directory);
// The size in bytes, -1 when the file cannot be read.
int64_t FileSize(const String& fileName);

String GetCurrentDir();
bool SetCurrentDir(const String& directory);

// The running program's file (from /proc/self/exe) and its folder with a
// trailing delimiter.
String ProgramFileName();
String ProgramFolder();
