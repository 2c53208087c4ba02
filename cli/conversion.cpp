#include "cli/conversion.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "base/path_text.h"
#include "base/utf8.h"
#include "cli/file_facts.h"
#include "cli/terminal_text.h"
#include "codeplug/codeplug.h"
#include "codeplug/record_name.h"
#include "export/messages.h"
#include "export/output_names.h"
#include "os/console_text.h"
#include "os/path_facts.h"
#include "os/publish.h"

namespace {

constexpr char kProgram[] = "VarnokDataExporter";
constexpr std::size_t kWorkbookCount = std::size(kWorkbookOutputs);

// The no-contacts message; channels that are there are said not to be exported either, since
// the channels workbook is only written together with the contacts.
std::string NoContactsText(int channels) {
  std::string text = kNoContactsText;
  if (channels == 1) text += " Its one channel was not exported either.";
  if (channels > 1)
    text += " Its " + std::to_string(channels) + " channels were not exported either.";
  return text;
}

void Complain(const std::string& subject, const std::string& text) {
  WriteText(stderr, std::string(kProgram) + ": " + subject + ": " + text + "\n");
}

bool LoadCodeplug(CCodeplug* codeplug, const std::string& input) {
  if (!codeplug->LoadFile(input.c_str())) {
    const std::string cause = LoadFailureCause(codeplug->LastLoadFailure());
    Complain(input,
             cause.empty() ? kLoadFailedText : std::string(kLoadFailedText) + " (" + cause + ")");
    return false;
  }
  if (!codeplug->LoadTables()) {
    Complain(input, kTablesFailedText);
    return false;
  }
  return true;
}

void PrintSummary(CCodeplug& codeplug, const std::string& input, bool severalInputs) {
  char16_t name[codeplug::kNameTextSize] = {};
  codeplug.GetRadioWName(name);
  const std::string prefix = severalInputs ? input + ": " : "";
  const std::string summary =
      SummaryText(TerminalText(Utf16ToUtf8Text(name)), codeplug.GetRadioId(),
                  codeplug.GetContactCount(), codeplug.GetChannelCount());
  WriteText(stdout, prefix + summary + "\n");
}

const std::string& PathOf(const OutputPaths& out, std::size_t i) {
  return out.*kWorkbookOutputs[i].path;
}

// Refuses outputs that would clash or replace files without --force; prints every reason.
bool OutputsAllowed(const std::string& input, const OutputPaths& out, bool force) {
  for (std::size_t i = 0; i < kWorkbookCount; ++i) {
    for (std::size_t j = i + 1; j < kWorkbookCount; ++j) {
      if (!IsSameFile(PathOf(out, i), PathOf(out, j))) continue;
      Complain(PathOf(out, i), "both workbooks would be written to the same file");
      return false;
    }
  }
  bool allowed = true;
  for (std::size_t i = 0; i < kWorkbookCount; ++i) {
    const std::string* path = &PathOf(out, i);
    if (IsSameFile(*path, input)) {
      Complain(*path, "this is the codeplug file itself; it is not replaced");
      allowed = false;
    } else if (!force && PathExists(*path)) {
      Complain(*path, "already exists; use --force to replace it");
      allowed = false;
    }
  }
  return allowed;
}

// The messages for workbooks that could not be written: each path with its own reason, or that
// it was left alone with the others. A lost race for a free name reads as an existing file.
void ReportUnitFailure(const OutputPaths& out, const std::vector<FileFailure>& failures) {
  const char* together = kWorkbookCount == 2 ? "the two workbooks are written together"
                                             : "the workbooks are written together";
  for (std::size_t i = 0; i < kWorkbookCount; ++i) {
    const std::string& path = PathOf(out, i);
    const FileFailure& reason = failures[i];
    if (reason.error == FileError::kNone) {
      Complain(path, std::string("not written either: ") + together);
    } else if (reason.error == FileError::kExists) {
      Complain(path, "already exists; use --force to replace it");
    } else {
      Complain(path, "cannot write the workbook: " + WriteFailureReason(path, reason));
    }
  }
}

// Builds every workbook in memory, then writes them as one unit: all or none.
bool WriteWorkbooks(CCodeplug& codeplug, const OutputPaths& out, bool force) {
  ByteSink documents[kWorkbookCount];
  FileToPublish files[kWorkbookCount];
  for (std::size_t i = 0; i < kWorkbookCount; ++i) {
    XlsWorkbook workbook;
    if (!kWorkbookOutputs[i].workbook.fill(codeplug, &workbook) ||
        !workbook.SaveToSink(&documents[i])) {
      // A lack of memory ends the run, as it does wherever else it strikes.
      if (workbook.LastError().error == FileError::kNoMemory) throw std::bad_alloc();
      Complain(PathOf(out, i), "cannot write the workbook: the workbook is too large");
      return false;
    }
    files[i] = {PathOf(out, i), documents[i].Bytes()};
  }
  std::vector<FileFailure> failures;
  if (!PublishFiles(files, force ? ReplaceRule::kReplace : ReplaceRule::kNoReplace, &failures)) {
    ReportUnitFailure(out, failures);
    return false;
  }
  for (std::size_t i = 0; i < kWorkbookCount; ++i) {
    WriteText(stdout, std::string(kWorkbookOutputs[i].workbook.label) +
                          " workbook written: " + PathOf(out, i) + "\n");
  }
  return true;
}

}  // namespace

OutputPaths PlanOutputs(const std::string& input, const CliOptions& options) {
  const std::string base = BaseNameOf(input);
  const std::string folder = options.outDir.empty() ? FolderPrefix(input) : options.outDir;
  OutputPaths out;
  out.contacts = options.contactsPath.empty() ? InFolder(folder, ContactsFileName(base))
                                              : options.contactsPath;
  out.channels = options.channelsPath.empty() ? InFolder(folder, ChannelsFileName(base))
                                              : options.channelsPath;
  return out;
}

bool ConvertInput(const std::string& input, const CliOptions& options, bool severalInputs) {
  auto codeplug = std::make_unique<CCodeplug>();
  if (!LoadCodeplug(codeplug.get(), input)) return false;
  PrintSummary(*codeplug, input, severalInputs);
  if (options.summaryOnly) return true;
  if (codeplug->GetContactCount() < 1) {
    Complain(input, NoContactsText(codeplug->GetChannelCount()));
    return false;
  }
  const OutputPaths out = PlanOutputs(input, options);
  if (!OutputsAllowed(input, out, options.force)) return false;
  return WriteWorkbooks(*codeplug, out, options.force);
}

bool RefuseCollidingOutputs(const CliOptions& options) {
  const std::vector<std::string>& inputs = options.inputs;
  bool refused = false;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const OutputPaths a = PlanOutputs(inputs[i], options);
    for (std::size_t j = i + 1; j < inputs.size(); ++j) {
      const OutputPaths b = PlanOutputs(inputs[j], options);
      for (std::size_t k = 0; k < kWorkbookCount; ++k) {
        const std::string& path = PathOf(a, k);
        bool clash = false;
        for (std::size_t m = 0; m < kWorkbookCount && !clash; ++m)
          clash = IsSameFile(path, PathOf(b, m));
        if (!clash) continue;
        WriteText(stderr, std::string(kProgram) + ": " + inputs[i] + " and " + inputs[j] +
                              " would both write " + path + "\n");
        refused = true;
      }
    }
  }
  if (refused) WriteText(stderr, std::string(kProgram) + ": nothing was written\n");
  return refused;
}
