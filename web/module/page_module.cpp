// The web page's module: the window's open and export commands on files in memory. The page puts
// a codeplug's bytes and its file name into the module, converts, and takes the outcome as JSON
// and the workbooks as bytes. The module imports nothing; everything it reports is its own text.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "codeplug/codeplug.h"
#include "export/messages.h"
#include "export/output_names.h"
#include "export/vocabulary.h"
#include "export/workbook_exports.h"
#include "os/memory_files.h"
#include "web/module/json_text.h"
#include "web/module/page_module.h"
#include "web/module/sheet_json.h"
#include "xls/workbook.h"

// The module's exports by name; compiled natively (the benchmark's in-process baseline) they are
// plain C functions.
#if defined(__wasm__)
#define VARNOK_EXPORT(name) extern "C" __attribute__((export_name(name)))
#else
#define VARNOK_EXPORT(name) extern "C"
#endif

namespace {

// Where the workbooks are published on the memory system.
constexpr char kOutputFolder[] = "output/";

// The outcome of a conversion, as the page tells it apart.
enum class Outcome : std::int32_t {
  kExported = 0,      // every workbook is ready
  kLoadFailed = 1,    // too short, or not a codeplug's signature
  kTablesFailed = 2,  // the tables could not be decoded
  kNoContacts = 3,    // loaded without contacts: only the lists workbook, as in the window
  kWriteFailed = 4,   // a workbook could not be made; none is offered
};

// The workbooks the page offers, in the order the window writes them: the proposed file name,
// what fills the workbook, whether the window's Export Data writes it (and so refuses it for a
// codeplug without contacts) or a command of its own does, and the sheets the preview shows
// (the first ones of the workbook; null ends them).
struct PageWorkbook {
  std::string (*file_name)(const std::string& base);
  WorkbookFiller fill;
  bool by_export_data;
  const char* preview[3];
};

const PageWorkbook kPageWorkbooks[] = {
    {ContactsFileName, FillContactsWorkbook, true, {vocabulary::kContactsSheet}},
    {ChannelsFileName,
     FillChannelsWorkbook,
     true,
     {vocabulary::kAnalogSheet, vocabulary::kDigitalSheet}},
    {ListsFileName,
     FillListsWorkbook,
     false,
     {vocabulary::kZonesSheet, vocabulary::kScanListsSheet, vocabulary::kGroupListsSheet}},
};

// A workbook of the last conversion, kept for the preview.
struct MadeWorkbook {
  const PageWorkbook* kind;
  std::unique_ptr<XlsWorkbook> workbook;
  std::string name;  // the file it was published as
};

struct Page {
  CCodeplug codeplug;
  std::vector<std::uint8_t> input;      // the start of the chosen file
  std::string file_name;                // UTF-8, as the browser gives it
  std::vector<MadeWorkbook> workbooks;  // the last conversion's, in the order offered
  std::string text;                     // the last JSON text asked for
};

Page& ThePage() {
  static Page* page = new Page;  // the codeplug image is large: on the heap, never freed
  return *page;
}

std::string SummaryOf(CCodeplug& codeplug) {
  return SummaryText(RadioNameText(codeplug), codeplug.GetRadioId(), codeplug.GetContactCount(),
                     codeplug.GetChannelCount());
}

// Fills and saves one workbook as the window's export commands do (ExportContacts and the like:
// the workbook is kept for the preview); false when it could not be made.
bool MakeWorkbook(Page& page, const PageWorkbook& kind, const std::string& base) {
  MadeWorkbook made{&kind, std::make_unique<XlsWorkbook>(), kind.file_name(base)};
  const bool saved = kind.fill(page.codeplug, made.workbook.get()) &&
                     made.workbook->SaveToFile((kOutputFolder + made.name).c_str());
  if (saved) page.workbooks.push_back(std::move(made));
  return saved;
}

static_assert(std::size(kPageWorkbooks) == 3, "MakeFailureText names each workbook");

// What to say when a workbook could not be made; null when all were.
const char* MakeFailureText(bool contacts, bool channels, bool lists) {
  if (const char* failure = WriteFailureText(contacts, channels)) return failure;
  return lists ? nullptr : kListsWriteFailedText;
}

// The window's open command, then its export commands with the proposed names as the paths:
// Export Data for a codeplug with contacts, and the lists workbook for any codeplug.
Outcome Convert(Page& page, std::uint64_t file_size, std::string* message, std::string* status) {
  page.workbooks.clear();
  if (!page.codeplug.LoadImage(page.input, file_size)) {
    *message = kLoadFailedText;
    *status = kLoadFailedStatus;
    return Outcome::kLoadFailed;
  }
  if (!page.codeplug.LoadTables()) {
    *message = kTablesFailedText;
    *status = kTablesFailedStatus;
    return Outcome::kTablesFailed;
  }
  *status = SummaryOf(page.codeplug);
  const bool hasContacts = page.codeplug.GetContactCount() >= 1;
  const std::string base = BaseNameOf(page.file_name);
  bool saved[std::size(kPageWorkbooks)];
  for (std::size_t i = 0; i < std::size(kPageWorkbooks); ++i) {
    const PageWorkbook& kind = kPageWorkbooks[i];
    saved[i] = (kind.by_export_data && !hasContacts) || MakeWorkbook(page, kind, base);
  }
  if (const char* failure = MakeFailureText(saved[0], saved[1], saved[2])) {
    page.workbooks.clear();
    RemoveAllMemoryFiles();
    *message = failure;
    return Outcome::kWriteFailed;
  }
  *message = hasContacts ? kLoadedText : kNoContactsText;
  return hasContacts ? Outcome::kExported : Outcome::kNoContacts;
}

const std::vector<std::uint8_t>* Output(std::int32_t index) {
  const Page& page = ThePage();
  if (index < 0 || static_cast<std::size_t>(index) >= page.workbooks.size()) return nullptr;
  return FindMemoryFile(kOutputFolder + page.workbooks[static_cast<std::size_t>(index)].name);
}

}  // namespace

// Room for a new input of size bytes (the start of the chosen file), dropping the workbooks of
// the last conversion; the page copies the bytes there.
VARNOK_EXPORT("varnok_input") std::uint8_t* VarnokInput(std::uint32_t size) {
  Page& page = ThePage();
  RemoveAllMemoryFiles();
  page.workbooks.clear();
  page.file_name.clear();
  page.input.assign(size, 0);
  return page.input.data();
}

// Room for the chosen file's name, size bytes of UTF-8; read by varnok_convert.
VARNOK_EXPORT("varnok_name") char* VarnokName(std::uint32_t size) {
  ThePage().file_name.assign(size, '\0');
  return ThePage().file_name.data();
}

// Converts the input, the start of a file of file_size bytes (a number, as JavaScript has it),
// under its name; the outcome number, and the text of varnok_text becomes
// {"outcome": n, "message": ..., "status": ..., "files": [...]}, status being the window's status
// line and files the names of the workbooks ready for varnok_output.
VARNOK_EXPORT("varnok_convert") std::int32_t VarnokConvert(double file_size) {
  Page& page = ThePage();
  std::string message;
  std::string status;
  // Only whether the file reaches a codeplug's size matters (its start alone is read), so the
  // number is held in a range every integer type holds; a size that is no number counts as none.
  constexpr double kLargest = 1e18;
  const auto size = static_cast<std::uint64_t>(file_size > 0 ? std::min(file_size, kLargest) : 0);
  const Outcome outcome = Convert(page, size, &message, &status);
  std::string& text = page.text;
  text = "{\"outcome\":" + std::to_string(static_cast<std::int32_t>(outcome)) + ",\"message\":";
  AppendJsonString(message, &text);
  text += ",\"status\":";
  AppendJsonString(status, &text);
  text += ",\"files\":[";
  for (std::size_t i = 0; i < page.workbooks.size(); ++i) {
    if (i > 0) text.push_back(',');
    AppendJsonString(page.workbooks[i].name, &text);
  }
  text += "]}";
  return static_cast<std::int32_t>(outcome);
}

// The sheets the workbooks of the last conversion hold (the credit sheet aside), as
// {"sheets": [{"name": ..., "rows": [...]}, ...]} in varnok_text; no sheet when there are no
// workbooks.
VARNOK_EXPORT("varnok_preview") std::uint32_t VarnokPreview() {
  Page& page = ThePage();
  std::string& text = page.text;
  text = "{\"sheets\":[";
  bool first = true;
  for (const MadeWorkbook& made : page.workbooks) {
    const char* const* names = made.kind->preview;
    for (std::int32_t sheet = 0; sheet < std::ssize(made.kind->preview) && names[sheet] != nullptr;
         ++sheet) {
      if (!first) text.push_back(',');
      first = false;
      AppendSheetJson(names[sheet], *made.workbook->SheetAt(sheet), &text);
    }
  }
  text += "]}";
  return static_cast<std::uint32_t>(text.size());
}

// The last JSON text and its size in bytes.
VARNOK_EXPORT("varnok_text") const char* VarnokText() { return ThePage().text.data(); }
VARNOK_EXPORT("varnok_text_size") std::uint32_t VarnokTextSize() {
  return static_cast<std::uint32_t>(ThePage().text.size());
}

// Workbook index of the last conversion (its place in "files"): its bytes and their count; null
// and 0 when there is none.
VARNOK_EXPORT("varnok_output") const std::uint8_t* VarnokOutput(std::int32_t index) {
  const std::vector<std::uint8_t>* file = Output(index);
  return file != nullptr ? file->data() : nullptr;
}
VARNOK_EXPORT("varnok_output_size") std::uint32_t VarnokOutputSize(std::int32_t index) {
  const std::vector<std::uint8_t>* file = Output(index);
  return file != nullptr ? static_cast<std::uint32_t>(file->size()) : 0;
}
