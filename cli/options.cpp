/*
 * Reads the command line into CliOptions and decides which request it makes. ArgumentReader walks
 * the arguments once, looks each option up in kOptions and lets Apply store its effect. Its
 * request_ starts as Convert and doubles as the stop signal: help, version or an error changes it
 * and ends the walk. Rules about combinations are checked only after the walk, so the order in
 * which options are given does not matter to them.
 */
#include "cli/options.h"

#include <cstring>

namespace {

// A new option needs an id here, a row in kOptions and a case in Apply; one that only a conversion
// uses also belongs in FirstConversionOption, or --open and --json would accept it silently.
enum class OptionId {
  OutDir,
  Contacts,
  Channels,
  Lists,
  WithLists,
  AnalogScanLists,
  Json,
  Summary,
  Force,
  Open,
  Help,
  Version
};

struct OptionInfo {
  char shortName;  // '\0' when there is none
  const char* longName;
  // Decides whether Apply calls TakeValue, and whether a letter ends its bundle of short options.
  bool takesValue;
  OptionId id;
};

constexpr OptionInfo kOptions[] = {
    {'o', "out-dir", true, OptionId::OutDir},
    {'\0', "contacts", true, OptionId::Contacts},
    {'\0', "channels", true, OptionId::Channels},
    {'\0', "summary", false, OptionId::Summary},
    {'f', "force", false, OptionId::Force},
    {'h', "help", false, OptionId::Help},
    {'V', "version", false, OptionId::Version},
    {'\0', "open", false, OptionId::Open},
    {'\0', "lists", true, OptionId::Lists},
    {'\0', "with-lists", false, OptionId::WithLists},
    {'\0', "analog-scan-lists", false, OptionId::AnalogScanLists},
    {'\0', "json", false, OptionId::Json},
};

// The whole name must match; abbreviations such as --out are unknown options.
const OptionInfo* FindLong(const std::string& name) {
  for (const OptionInfo& entry : kOptions)
    if (name == entry.longName) return &entry;
  return nullptr;
}

const OptionInfo* FindShort(char name) {
  for (const OptionInfo& entry : kOptions)
    if (entry.shortName != '\0' && name == entry.shortName) return &entry;
  return nullptr;
}

// The argument parser: one instance walks argv once.
class ArgumentReader {
 public:
  ArgumentReader(int argc, char** argv, CliOptions* o, std::string* error)
      : argc_(argc), argv_(argv), options_(o), error_(error) {}

  CliRequest Run() {
    bool optionsEnded = false;
    // Stops at the first argument that settles the request: "--help --bogus" shows the help, while
    // "--bogus --help" is a usage error. index_ is a member because TakeValue moves it past a
    // value it has used.
    for (index_ = 1; index_ < argc_ && request_ == CliRequest::Convert; ++index_) {
      const char* arg = argv_[index_];
      // A lone "-" and an empty argument count as inputs, as does everything after "--", so "--
      // -x.rdt" names the file -x.rdt.
      if (optionsEnded || arg[0] != '-' || arg[1] == '\0')
        options_->inputs.push_back(arg);
      else if (std::strcmp(arg, "--") == 0)
        optionsEnded = true;
      else if (arg[1] == '-')
        ReadLong(arg + 2);
      else
        ReadShorts(arg + 1);
    }
    // Both checks are skipped once help, version or an error has been settled.
    if (request_ == CliRequest::Convert && options_->open)
      CheckWindow();
    else if (request_ == CliRequest::Convert)
      CheckInputs();
    return request_;
  }

 private:
  void Fail(const std::string& message) {
    request_ = CliRequest::UsageError;
    *error_ = message;
  }

  // --name, --name=value or --name value.
  void ReadLong(const char* text) {
    // Splits at the first '=', so "--out-dir=a=b" gives the value "a=b".
    const char* equals = std::strchr(text, '=');
    const std::string name = equals ? std::string(text, equals) : std::string(text);
    const OptionInfo* entry = FindLong(name);
    if (entry == nullptr) return Fail("unknown option '--" + name + "'");
    // "--force=yes" is refused here, before Apply could set the flag and drop the value.
    if (!entry->takesValue && equals != nullptr)
      return Fail("option '--" + name + "' takes no value");
    // "--contacts=" passes an empty text rather than null, so TakeValue refuses it instead of
    // using up the next argument.
    Apply(*entry, "--" + name, equals ? equals + 1 : nullptr);
  }

  // -fV bundles flags; an option with a value takes the rest of the argument or the next one.
  void ReadShorts(const char* text) {
    // Help, version or an error ends the bundle too: in "-hx" the x is not looked at.
    for (const char* p = text; *p != '\0' && request_ == CliRequest::Convert; ++p) {
      const OptionInfo* entry = FindShort(*p);
      if (entry == nullptr) return Fail(std::string("unknown option '-") + *p + "'");
      // "-oout" and "-o out" both give "out". In "-fo out" the f is applied first, then o takes
      // the next argument; in "-of" the f is the folder's name, not a flag.
      if (entry->takesValue) return Apply(*entry, std::string("-") + *p, p[1] ? p + 1 : nullptr);
      Apply(*entry, std::string("-") + *p, nullptr);
    }
  }

  void Apply(const OptionInfo& entry, const std::string& spelled, const char* inlineValue) {
    std::string value;
    // On a missing value TakeValue has already recorded the error, and the options stay as they
    // were. A repeated option with a value overwrites the earlier one.
    if (entry.takesValue && !TakeValue(spelled, inlineValue, &value)) return;
    switch (entry.id) {
      case OptionId::OutDir:
        options_->outDir = value;
        break;
      case OptionId::Contacts:
        options_->contactsPath = value;
        break;
      case OptionId::Channels:
        options_->channelsPath = value;
        break;
      case OptionId::Lists:
        options_->listsPath = value;
        break;
      case OptionId::WithLists:
        options_->withLists = true;
        break;
      case OptionId::AnalogScanLists:
        options_->analogScanLists = true;
        break;
      case OptionId::Json:
        options_->json = true;
        break;
      case OptionId::Summary:
        options_->summaryOnly = true;
        break;
      case OptionId::Force:
        options_->force = true;
        break;
      case OptionId::Open:
        options_->open = true;
        break;
      case OptionId::Help:
        // Help and version set the request instead of an option, which ends the walk.
        request_ = CliRequest::Help;
        break;
      case OptionId::Version:
        request_ = CliRequest::Version;
        break;
    }
  }

  // The value given inline, or else the next argument; an empty value is refused.
  bool TakeValue(const std::string& spelled, const char* inlineValue, std::string* value) {
    const char* text = inlineValue;
    // The next argument is taken whatever it looks like: "--out-dir --force" names a folder
    // "--force". Advancing index_ keeps Run from reading it again as an input.
    if (text == nullptr && index_ + 1 < argc_) text = argv_[++index_];
    // Refusing an empty value upholds a rule the other code relies on: an empty path in CliOptions
    // means that the option was not given.
    if (text == nullptr || *text == '\0') {
      Fail("option '" + spelled + "' needs a value");
      return false;
    }
    *value = text;
    return true;
  }

  // --open takes at most one file and none of the conversion options.
  void CheckWindow() {
    const char* conflict = FirstConversionOption();
    // --json is tested apart because FirstConversionOption leaves it out; CheckInputs uses that
    // same method to find what clashes with --json.
    if (conflict == nullptr && options_->json) conflict = "--json";
    if (conflict != nullptr)
      return Fail(std::string("--open cannot be combined with ") + conflict +
                  " (the window asks for the output files itself)");
    if (options_->inputs.size() > 1) return Fail("--open takes at most one codeplug file");
    // Set last, after every conflict has been ruled out; no input at all is fine here.
    request_ = CliRequest::Window;
  }

  // The first option given that only a conversion uses, or null.
  const char* FirstConversionOption() const {
    const CliOptions& o = *options_;
    return !o.outDir.empty()         ? "--out-dir"
           : !o.contactsPath.empty() ? "--contacts"
           : !o.channelsPath.empty() ? "--channels"
           : !o.listsPath.empty()    ? "--lists"
           : o.withLists             ? "--with-lists"
           : o.analogScanLists       ? "--analog-scan-lists"
           : o.summaryOnly           ? "--summary"
           : o.force                 ? "--force"
                                     : nullptr;
  }

  void CheckInputs() {
    // Applies to --json and --summary as well, since both still need a file to read.
    if (options_->inputs.empty()) return Fail("no codeplug file given");
    if (options_->json) {
      if (const char* conflict = FirstConversionOption())
        Fail(std::string("--json cannot be combined with ") + conflict + " (it writes no file)");
      // The check on named paths below is not needed for JSON, as any such path has just been
      // reported as a conflict.
      return;
    }
    // One named path can hold the workbook of only one input, so a second input has nowhere to go.
    const bool named = !options_->contactsPath.empty() || !options_->channelsPath.empty() ||
                       !options_->listsPath.empty();
    if (named && options_->inputs.size() > 1)
      Fail("--contacts, --channels and --lists need exactly one codeplug file");
  }

  int argc_;
  char** argv_;
  CliOptions* options_;
  std::string* error_;
  int index_ = 1;
  CliRequest request_ = CliRequest::Convert;
};

}  // namespace

// Parsing only appends inputs and sets what is given, resetting nothing, so options should come in
// with its default values. Both pointers are written through and must not be null.
CliRequest ParseArguments(int argc, char** argv, CliOptions* options, std::string* error) {
  return ArgumentReader(argc, argv, options, error).Run();
}

// Fixed text kept by hand: a change to kOptions or to the rules on combinations has to be repeated
// here.
const char* UsageText() {
  return "Usage: VarnokDataExporter [OPTIONS] FILE.rdt...\n"
         "\n"
         "Writes the contacts and the channels of each radio codeplug FILE.rdt as two\n"
         "Excel 97-2003 workbooks, BASE-contacts.xls and BASE-channels.xls, where BASE is\n"
         "the file's name without its folder and its last extension. The workbooks go\n"
         "beside the codeplug unless --out-dir names another folder. The workbooks of one\n"
         "codeplug are written together: all of them or none.\n"
         "\n"
         "Options:\n"
         "  -o, --out-dir DIR     write the workbooks into the folder DIR\n"
         "      --contacts PATH   write the contacts workbook to PATH (one FILE only)\n"
         "      --channels PATH   write the channels workbook to PATH (one FILE only)\n"
         "      --with-lists      also write BASE-lists.xls: every zone, scan list and\n"
         "                        receive group list with its members (sheets \"Zones\",\n"
         "                        \"Scan Lists\", \"RX Group Lists\")\n"
         "      --lists PATH      write that lists workbook to PATH (one FILE only)\n"
         "      --analog-scan-lists\n"
         "                        name each analog channel's scan list in the analog\n"
         "                        sheet's \"Scan List\" column, which otherwise reads \"None\"\n"
         "      --json            print each codeplug as one line of JSON (the radio and\n"
         "                        every table, references as index and name), write nothing\n"
         "      --summary         print each codeplug's summary line, write nothing\n"
         "  -f, --force           replace workbooks that already exist\n"
         "      --open            open the window instead, with FILE.rdt (at most one)\n"
         "                        loaded when given; no other option combines with it\n"
         "  -h, --help            print this help and exit\n"
         "  -V, --version         print the version and exit\n"
         "\n"
         "Exit status: 0 when every FILE was converted, 1 when any failed,\n"
         "2 for a usage error.\n"
         "\n"
         "Without arguments, or as VarnokDataExporter --open [FILE.rdt], the program\n"
         "opens its window instead (on a desktop), with FILE.rdt loaded when given.\n"
         "There \"Export Data\" writes the contacts and channels workbooks, and the\n"
         "system menu's \"Export Zones and Lists...\" writes the lists workbook.\n";
}
