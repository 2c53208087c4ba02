#include "cli/conversion.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/path_text.h"
#include "base/utf8.h"
#include "cfb/document_pair.h"
#include "cli/file_facts.h"
#include "cli/terminal_text.h"
#include "codeplug/codeplug.h"
#include "codeplug/record_name.h"
#include "export/messages.h"
#include "export/output_names.h"
#include "os/console_text.h"
#include "os/path_facts.h"

namespace {

constexpr char kProgram[] = "VarnokDataExporter";
constexpr char16_t kWorkbookStream[] = u"Workbook";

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
    const std::string cause = LoadFailureCause(input);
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

// Refuses outputs that would clash or replace files without --force; prints every reason.
bool OutputsAllowed(const std::string& input, const OutputPaths& out, bool force) {
  if (IsSameFile(out.contacts, out.channels)) {
    Complain(out.contacts, "both workbooks would be written to the same file");
    return false;
  }
  bool allowed = true;
  for (const std::string* path : {&out.contacts, &out.channels}) {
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

// The messages for a pair that could not be written: each path with its own reason, or that it
// was left alone with the other. A lost race for a free name reads as an existing file.
void ReportPairFailure(const OutputPaths& out, const CfbPairFailure& failure) {
  const std::string* paths[2] = {&out.contacts, &out.channels};
  for (int i = 0; i < 2; ++i) {
    const FileFailure& reason = failure.failures[i];
    if (reason.error == FileError::kNone) {
      Complain(*paths[i], "not written either: the two workbooks are written together");
    } else if (reason.error == FileError::kExists) {
      Complain(*paths[i], "already exists; use --force to replace it");
    } else {
      Complain(*paths[i], "cannot write the workbook: " + WriteFailureReason(*paths[i], reason));
    }
  }
}

// Builds both workbooks in memory, then writes them as one unit: both or neither.
bool WriteWorkbooks(CCodeplug& codeplug, const OutputPaths& out, bool force) {
  std::vector<std::uint8_t> contacts, channels;
  if (!codeplug.BuildContactsStream(&contacts) || !codeplug.BuildChannelsStream(&channels)) {
    Complain(out.contacts, "cannot write the workbook: the workbook is too large");
    return false;
  }
  const CfbDocument first{out.contacts, kWorkbookStream, contacts.data(),
                          static_cast<std::uint32_t>(contacts.size())};
  const CfbDocument second{out.channels, kWorkbookStream, channels.data(),
                           static_cast<std::uint32_t>(channels.size())};
  CfbPairFailure failure;
  if (!WriteCfbDocumentPair(first, second, force ? ReplaceRule::kReplace : ReplaceRule::kNoReplace,
                            &failure)) {
    ReportPairFailure(out, failure);
    return false;
  }
  WriteText(stdout, "Contacts workbook written: " + out.contacts + "\n");
  WriteText(stdout, "Channels workbook written: " + out.channels + "\n");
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
      for (const std::string* path : {&a.contacts, &a.channels}) {
        if (!IsSameFile(*path, b.contacts) && !IsSameFile(*path, b.channels)) continue;
        WriteText(stderr, std::string(kProgram) + ": " + inputs[i] + " and " + inputs[j] +
                              " would both write " + *path + "\n");
        refused = true;
      }
    }
  }
  if (refused) WriteText(stderr, std::string(kProgram) + ": nothing was written\n");
  return refused;
}
