// Whole files read and written safely: every loader reads through ReadRegularFile and every
// saver writes through ReplaceFile, so each file error names the file and the system's reason
// in one form: `Cannot open file "<name>": <reason>` (EFOpenError) for reading and
// `Cannot create file "<name>": <reason>` (EFCreateError) for writing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/rtl/SysUtils.h"

// Size limits of the loaders. Text lists read whole files into memory and split them into
// lines, so 1 GiB is far beyond any text a list shows yet still fits the memory of a desktop;
// pictures are compressed or hold at most 4 bytes a pixel, so 256 MiB holds the largest picture
// the decoders accept (see TBitmap.h) several times over.
constexpr std::uint64_t kMaxTextFileBytes = std::uint64_t(1) << 30;
constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t(256) << 20;

// The whole contents of a regular file of at most MaxBytes bytes. The file is opened without
// blocking (a FIFO without a writer, a terminal or a device never hangs the caller) and must be
// a regular file: a folder gives "Is a directory", anything else "Not a regular file", a larger
// file "File too large (more than <limit>)"; all as EFOpenError naming the file.
AnsiString ReadRegularFile(const AnsiString& FileName, std::uint64_t MaxBytes);

// Replaces the contents of a file by Bytes, or creates it, so that the file holds either its
// old or its new contents whatever happens, even on a full disk or a crash:
// - a symbolic link is followed: its final target is written and the link stays;
// - an existing target must be a regular file that we may write (a file without any write
//   permission bit is read-only for every user, root included), else the save fails before
//   anything is touched;
// - the bytes go to a new file of a unique name next to the target (created exclusively, never
//   through a link), which gets the target's mode (and its owner and group where we may), is
//   flushed to disk, renamed over the target, and the folder flushed after the rename;
// - on every failure the new file is removed again and the old one is left as it was.
// EFCreateError names FileName and the reason (say "No space left on device").
void ReplaceFile(const AnsiString& FileName, std::string_view Bytes);
void ReplaceFile(const AnsiString& FileName, std::span<const std::uint8_t> Bytes);

// Makes a folder and the folders above it that are missing; EFCreateError
// `Cannot create folder "<name>": <reason>` when it cannot.
void CreateFolders(const AnsiString& FolderName);

// The errors above, for a loader or saver that fails after the file was read or before it is
// written (say when memory runs out).
[[noreturn]] void RaiseFileOpenError(const AnsiString& FileName, const AnsiString& Reason);
[[noreturn]] void RaiseFileCreateError(const AnsiString& FileName, const AnsiString& Reason);
