/*
 * Turns one codeplug at a time into workbooks, or into a summary or JSON line. ConvertInput runs
 * the stages in order: load the file and its tables, print, plan the output paths, check them,
 * build every workbook in memory and publish them together. The plan is the thread through the
 * later stages: its order is also that of the documents, the publishing failures and the success
 * messages. A stage that fails prints its reason and returns false, which lets the caller go on
 * with the next input. RefuseCollidingOutputs works on paths alone and belongs before the first
 * conversion.
 */
#include "cli/conversion.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "base/path_text.h"
#include "cli/codeplug_json.h"
#include "cli/file_facts.h"
#include "cli/terminal_text.h"
#include "codeplug/codeplug.h"
#include "codeplug/record_name.h"
#include "export/analog_scan_lists.h"
#include "export/messages.h"
#include "export/output_names.h"
#include "os/console_text.h"
#include "os/path_facts.h"
#include "os/publish.h"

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

// The subject is the input or output path concerned, so a line reads "VarnokDataExporter:
// radio.rdt: ...". It also carries notes that do not make the run fail.
void Complain(const std::string& subject, const std::string& text) {
  WriteText(stderr, std::string(kProgram) + ": " + subject + ": " + text + "\n");
}

// Reading the file comes first and decoding its tables second; each has its own message, and only
// the first has a cause to add in brackets.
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
  // With one input the prefix is empty; with several it tells the summary lines apart.
  const std::string prefix = severalInputs ? input + ": " : "";
  // The radio name is data out of the codeplug, hence its way through TerminalText before it is
  // printed.
  const std::string summary =
      SummaryText(TerminalText(RadioNameText(codeplug)), codeplug.GetRadioId(),
                  codeplug.GetContactCount(), codeplug.GetChannelCount());
  WriteText(stdout, prefix + summary + "\n");
}

using Plan = std::vector<PlannedWorkbook>;

// Refuses outputs that would clash or replace files without --force; prints every reason.
bool OutputsAllowed(const std::string& input, const Plan& out, bool force) {
  // Compares each pair within the plan once. This comes before force is looked at, because --force
  // permits replacing an older file, not one workbook overwriting its sibling. The first clash
  // ends the check.
  for (std::size_t i = 0; i < out.size(); ++i) {
    for (std::size_t j = i + 1; j < out.size(); ++j) {
      if (!IsSameFile(out[i].path, out[j].path)) continue;
      Complain(out[i].path, std::string(out.size() == 2 ? "both" : "two") +
                                " workbooks would be written to the same file");
      return false;
    }
  }
  // From here the loop runs to the end, so that the user sees every blocked path in one go.
  bool allowed = true;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::string* path = &out[i].path;
    // Tested before force, so the codeplug being read is refused as a target even with --force.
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
void ReportUnitFailure(const Plan& out, const std::vector<FileFailure>& failures) {
  // failures must hold one entry for each planned workbook, in plan order, since both are read
  // with the same index.
  const char* together = out.size() == 2 ? "the two workbooks are written together"
                                         : "the workbooks are written together";
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::string& path = out[i].path;
    const FileFailure& reason = failures[i];
    // No error of its own means this workbook was held back because another one in the unit
    // failed.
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
bool WriteWorkbooks(CCodeplug& codeplug, const Plan& out, bool force) {
  // Sized up front and declared outside the loop, so the sinks stay in place until PublishFiles
  // has finished with the bytes taken from them.
  std::vector<ByteSink> documents(out.size());
  std::vector<FileToPublish> files(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    XlsWorkbook workbook;
    // Saving is tried only after a successful fill. Returning or throwing here leaves the disk
    // untouched, as publishing starts only after the last workbook is built.
    if (!out[i].workbook.fill(codeplug, &workbook) || !workbook.SaveToSink(&documents[i])) {
      // A lack of memory ends the run, as it does wherever else it strikes.
      if (workbook.LastError().error == FileError::kNoMemory) throw std::bad_alloc();
      Complain(out[i].path, "cannot write the workbook: the workbook is too large");
      return false;
    }
    files[i] = {out[i].path, documents[i].Bytes()};
  }
  std::vector<FileFailure> failures;
  // The no-replace rule is passed on although OutputsAllowed has already looked: a file may appear
  // between that check and this write, and it then comes back as kExists.
  if (!PublishFiles(files, force ? ReplaceRule::kReplace : ReplaceRule::kNoReplace, &failures)) {
    ReportUnitFailure(out, failures);
    return false;
  }
  for (const PlannedWorkbook& planned : out)
    WriteText(stdout,
              std::string(planned.workbook.label) + " workbook written: " + planned.path + "\n");
  return true;
}

// Says once, after the channels workbook was written without --analog-scan-lists and without the
// lists workbook (which keeps every membership), how many analog channels belong to a scan list
// that its analog sheet leaves "None", and how to keep that.
void NoteUnnamedScanLists(CCodeplug& codeplug, const std::string& input) {
  const int count = AnalogChannelsWithScanList(codeplug);
  // The note is advice on standard error; it does not change the result of the conversion.
  if (count == 0) return;
  const std::string channels =
      count == 1 ? "1 analog channel belongs" : std::to_string(count) + " analog channels belong";
  Complain(input, "note: " + channels +
                      " to a scan list that the channels workbook does not name (its analog "
                      "sheet says \"None\"); --analog-scan-lists names it there, and "
                      "--with-lists writes every scan list with its channels");
}

// The named path, or the proposed name in folder.
std::string OutputPath(const std::string& named, const std::string& folder,
                       const std::string& proposed) {
  // A named path is used as it stands, without the folder: with --out-dir out --contacts c.xls,
  // the contacts go to c.xls and the channels into out.
  return named.empty() ? InFolder(folder, proposed) : named;
}

}  // namespace

Plan PlanWorkbooks(const std::string& input, const CliOptions& options) {
  const std::string base = BaseNameOf(input);
  const std::string folder = options.outDir.empty() ? FolderPrefix(input) : options.outDir;
  // Contacts and channels are always planned; --analog-scan-lists changes only which function
  // fills the channels workbook, not its label or path.
  Plan plan = {
      {{FillContactsWorkbook, "Contacts"},
       OutputPath(options.contactsPath, folder, ContactsFileName(base))},
      {{options.analogScanLists ? FillChannelsWorkbookNamingAnalogScanLists : FillChannelsWorkbook,
        "Channels"},
       OutputPath(options.channelsPath, folder, ChannelsFileName(base))},
  };
  if (options.WritesLists())
    plan.push_back(
        {{FillListsWorkbook, "Lists"}, OutputPath(options.listsPath, folder, ListsFileName(base))});
  return plan;
}

bool ConvertInput(const std::string& input, const CliOptions& options, bool severalInputs) {
  auto codeplug = std::make_unique<CCodeplug>();
  if (!LoadCodeplug(codeplug.get(), input)) return false;
  // Handled before the summary line, so that standard output carries nothing but JSON in this
  // mode.
  if (options.json) {
    WriteText(stdout, CodeplugJson(*codeplug, input) + "\n");
    return true;
  }
  PrintSummary(*codeplug, input, severalInputs);
  if (options.summaryOnly) return true;
  // Checked after the summary, so a codeplug without contacts still shows its summary line, and
  // counts as a success when only the summary was asked for.
  if (codeplug->GetContactCount() < 1) {
    Complain(input, NoContactsText(codeplug->GetChannelCount()));
    return false;
  }
  const Plan out = PlanWorkbooks(input, options);
  if (!OutputsAllowed(input, out, options.force)) return false;
  if (!WriteWorkbooks(*codeplug, out, options.force)) return false;
  // Either option already puts the scan list names into a workbook, which makes the note needless.
  if (!options.analogScanLists && !options.WritesLists()) NoteUnnamedScanLists(*codeplug, input);
  return true;
}

bool RefuseCollidingOutputs(const CliOptions& options) {
  const std::vector<std::string>& inputs = options.inputs;
  std::vector<Plan> plans;
  plans.reserve(inputs.size());
  // Planning needs only the input's name and the options, so no codeplug is loaded for this check.
  for (const std::string& input : inputs) plans.push_back(PlanWorkbooks(input, options));
  bool refused = false;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // Starting at i + 1 takes each pair of inputs once. For example, a/x.rdt and b/x.rdt with
    // --out-dir out both plan out/x-contacts.xls and out/x-channels.xls, which gives two messages.
    for (std::size_t j = i + 1; j < inputs.size(); ++j) {
      const Plan& b = plans[j];
      for (const PlannedWorkbook& planned : plans[i]) {
        const std::string& path = planned.path;
        bool clash = false;
        // Compares against every workbook of the other input, not just the one of the same kind,
        // since one input's contacts path could be another's channels path.
        for (std::size_t m = 0; m < b.size() && !clash; ++m) clash = IsSameFile(path, b[m].path);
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
