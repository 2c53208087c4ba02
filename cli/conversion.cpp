#include "cli/conversion.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "cli/file_facts.h"
#include "codeplug/codeplug.h"
#include "export/latin1.h"
#include "export/output_names.h"

namespace {

constexpr char kProgram[] = "VarnokDataExporter";
constexpr char kLoadFailed[] = "Failed to load Codeplug; the specified file is invalid.";
constexpr char kTablesFailed[] =
    "Failed to load internal data tables; probable issue with Codeplug file.";
constexpr char kNoContacts[] = "There are no valid contacts in the Codeplug to export.";

void Complain(const std::string& subject, const std::string& text) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, subject.c_str(), text.c_str());
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder part of input including its last slash, empty when it has none.
std::string FolderPrefix(const std::string& input) {
  const std::size_t slash = input.rfind('/');
  return slash == std::string::npos ? "" : input.substr(0, slash + 1);
}

bool LoadCodeplug(CCodeplug* codeplug, const std::string& input) {
  if (!codeplug->LoadFile(input.c_str())) {
    const std::string cause = LoadFailureCause(input);
    Complain(input, cause.empty() ? kLoadFailed : std::string(kLoadFailed) + " (" + cause + ")");
    return false;
  }
  if (!codeplug->LoadTables()) {
    Complain(input, kTablesFailed);
    return false;
  }
  return true;
}

void PrintSummary(CCodeplug& codeplug, const std::string& input, bool severalInputs) {
  char name[17] = {};
  codeplug.GetRadioName(name);
  if (severalInputs) std::printf("%s: ", input.c_str());
  std::printf("Radio Name: %s, ID: %u, %d Contacts, %d Channels.\n", Latin1ToUtf8(name).c_str(),
              static_cast<unsigned>(codeplug.GetRadioId()), codeplug.GetContactCount(),
              codeplug.GetChannelCount());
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
bool ReportWrite(bool saved, int savedErrno, const char* what, const std::string& path) {
  if (saved) {
    std::printf("%s workbook written: %s\n", what, path.c_str());
    return true;
  }
  Complain(path, "cannot write the workbook: " + WriteFailureReason(path, savedErrno));
  return false;
}

bool WriteWorkbooks(CCodeplug& codeplug, const OutputPaths& out) {
  errno = 0;
  const bool contactsSaved = codeplug.ExportContacts(out.contacts.c_str());
  const bool contactsOk = ReportWrite(contactsSaved, errno, "Contacts", out.contacts);
  errno = 0;
  const bool channelsSaved = codeplug.ExportChannels(out.channels.c_str());
  const bool channelsOk = ReportWrite(channelsSaved, errno, "Channels", out.channels);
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
    Complain(input, kNoContacts);
    return false;
  }
  const OutputPaths out = PlanOutputs(input, options);
  if (!OutputsAllowed(input, out, options.force)) return false;
  return WriteWorkbooks(*codeplug, out);
}
