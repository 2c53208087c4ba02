#include "cli/conversion.h"

#include <cstdio>
#include <memory>
#include <string>

#include "base/path_text.h"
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
  const std::string summary = SummaryText(TerminalText(name).c_str(), codeplug.GetRadioId(),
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

// Runs one export and reports it: a line on success, the path and the reason on failure.
bool ReportWrite(bool saved, const FileFailure& failure, const char* what,
                 const std::string& path) {
  if (saved) {
    WriteText(stdout, std::string(what) + " workbook written: " + path + "\n");
    return true;
  }
  Complain(path, "cannot write the workbook: " + WriteFailureReason(path, failure));
  return false;
}

bool WriteWorkbooks(CCodeplug& codeplug, const OutputPaths& out) {
  const bool contactsSaved = codeplug.ExportContacts(out.contacts.c_str());
  const bool contactsOk =
      ReportWrite(contactsSaved, codeplug.LastExportFailure(), "Contacts", out.contacts);
  const bool channelsSaved = codeplug.ExportChannels(out.channels.c_str());
  const bool channelsOk =
      ReportWrite(channelsSaved, codeplug.LastExportFailure(), "Channels", out.channels);
  return contactsOk && channelsOk;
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
  // Without --force a workbook is published only where nothing is at that moment.
  codeplug->SetExportReplaceRule(options.force ? ReplaceRule::kReplace : ReplaceRule::kNoReplace);
  return WriteWorkbooks(*codeplug, out);
}
