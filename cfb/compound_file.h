// The compound document (MS-CFB, version 3) that holds a workbook's one stream.
//
// Create stages a temporary file beside the target; WriteStream writes the whole document into
// it, flushes it and moves it over the target, so a result of 1 means the file is complete on
// disk. Until then the target stays as it was, and Close removes a staged file that was never
// completed. A document holds one stream and is written once.
#pragma once

#include <cstdint>
#include <string>

#include "os/file_error.h"
#include "os/output_file.h"

class XlsCompoundFile {
 public:
  XlsCompoundFile();
  ~XlsCompoundFile();  // Close()

  // Opens a new document for the file at path; false when the folder is missing or the path
  // names something that may not be replaced (a directory, a file without write access).
  bool Create(const char* path);
  bool Create(const char16_t* path);  // UTF-16 path: converted to UTF-8, then as above

  // Whether a later Create may stage a document over an existing file and whether publishing
  // may replace what is at the target by then; kReplace unless set.
  void SetReplaceRule(ReplaceRule rule) { rule_ = rule; }

  // Releases the document: true when one was open; false and nothing otherwise.
  bool Close();
  bool IsOpen() const;

  // Names the document's stream; 1, or -1 when no document is open or the name is unusable.
  std::int32_t CreateStream(const char* name);
  std::int32_t CreateStream(const char16_t* name);

  // Writes the finished document holding exactly these bytes and moves it over the target.
  std::int32_t WriteStream(const char* name, const std::uint8_t* data, std::uint32_t size);
  std::int32_t WriteStream(const char16_t* name, const std::uint8_t* data, std::uint32_t size);

  // Why the last Create or WriteStream failed: the file's reason (with the system's words), or
  // kTooLarge / kNoMemory for a document that cannot be made; kNone after a success and after
  // calls refused for their arguments (an unusable name, a document already written).
  const FileFailure& LastError() const { return last_error_; }

  XlsCompoundFile(const XlsCompoundFile&) = delete;
  XlsCompoundFile& operator=(const XlsCompoundFile&) = delete;

 private:
  bool CreateUtf8(const std::string& path);
  std::int32_t CreateNamedStream(const std::u16string& name);
  std::int32_t WriteNamedStream(const std::u16string& name, const std::uint8_t* data,
                                std::uint32_t size);
  // Writes head, stream bytes and padding to the staged file.
  FileError WriteDocument(const std::u16string& name, const std::uint8_t* data, std::uint32_t size);
  // Keeps the staged file's reason for error and returns -1.
  std::int32_t Failed(FileError error);

  bool open_ = false;
  OutputFile file_;             // the staged file while it is being written
  std::u16string stream_name_;  // empty until CreateStream
  bool written_ = false;        // WriteStream has run (successfully or not)
  ReplaceRule rule_ = ReplaceRule::kReplace;
  FileFailure last_error_;
};
