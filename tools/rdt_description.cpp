// ParseDescription: the line-based text form of a codeplug (see tools/README.md).
#include <charconv>
#include <functional>
#include <map>
#include <set>

#include "codeplug/codeplug.h"
#include "tools/rdt_builder.h"

namespace rdt {
namespace {

// Where a name goes, for the rules on empty names and their first character.
enum class NameUse { Radio, Record, NamedTable };

// One key=value pair after ReadValue has removed the quotes and backslashes. The value stays plain
// text here, and the parser for its key decides later what it means and which range it may have.
struct Field {
  std::string key;
  std::string value;
};

// A tokenized line. An empty kind means the line held only white space or a comment, which
// ParseDescription uses to skip it. Fields keep the order in which they were written, and repeated
// keys stay in until CheckUnique rejects them.
struct Line {
  std::string kind;
  std::vector<Field> fields;
};

// '\r' counts as white space so that text with CRLF line ends parses like text with LF. '\n' is
// not needed because ParseDescription has already cut the text at it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one value at text[i]: a bare word up to white space, or a "quoted" text with \" and \\.
bool ReadValue(const std::string& text, std::size_t& i, std::string* value, std::string* error) {
  // The index i moves past whatever is read, so Tokenize can go on from there. An empty bare word
  // is a success: "name=" yields an empty value, and it is up to the key's parser to refuse it.
  value->clear();
  if (i < text.size() && text[i] == '"') {
    // Inside quotes, spaces and '#' are ordinary characters. Without quotes both end the value, so
    // a name containing either has to be quoted.
    for (++i; i < text.size(); ++i) {
      char c = text[i];
      if (c == '"') {
        ++i;
        return true;
      }
      if (c == '\\' && i + 1 < text.size()) c = text[++i];
      value->push_back(c);
    }
    *error = "unterminated quoted text";
    return false;
  }
  while (i < text.size() && !IsSpace(text[i]) && text[i] != '#') value->push_back(text[i++]);
  return true;
}

// Splits a line into its kind word and key=value fields; comments start at '#'.
bool Tokenize(const std::string& text, Line* line, std::string* error) {
  // For example, contact name="Base 1" id=7 # main gives the kind "contact" and the fields name →
  // Base 1 and id → 7. The rest from '#' on is dropped.
  std::size_t i = 0;
  line->kind.clear();
  line->fields.clear();
  while (true) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    // This is the only successful exit. It also covers blank and comment-only lines, which leave
    // the kind empty.
    if (i >= text.size() || text[i] == '#') return true;
    std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '#') ++i;
    std::string word = text.substr(start, i - start);
    // The first word is the kind and takes no '='. Every later word has to be a key.
    if (line->kind.empty()) {
      line->kind = word;
      continue;
    }
    // The '=' must follow the key directly. In "id =7" the word ends at the space, so the line is
    // refused.
    if (i >= text.size() || text[i] != '=') {
      *error = "expected key=value, found '" + word + "'";
      return false;
    }
    ++i;
    Field f{word, ""};
    if (!ReadValue(text, i, &f.value, error)) return false;
    line->fields.push_back(f);
  }
}

// Reads a whole string as a number from 0 to max, in decimal or with a 0x prefix in hexadecimal. A
// leading zero does not mean octal: "010" is ten. *out is written only on success.
bool ParseUnsigned(const std::string& s, unsigned long max, unsigned long* out) {
  int base = 10;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // The length test leaves a bare "0x" to the decimal branch, where reading stops at the 'x' and
  // the text is refused.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    first += 2;
  }
  unsigned long v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v, base);
  // from_chars stops quietly at the first character it can't use, so the ptr test is what rejects
  // trailing text such as "12a". It takes no sign for an unsigned type and skips no white space,
  // so "-1" and " 1" fail too. A number too large for the type is reported through ec.
  if (ec != std::errc() || ptr != last || first == last || v > max) return false;
  *out = v;
  return true;
}

// A name given as UTF-8 text of at most 16 UTF-16 units (a character beyond U+FFFF takes two).
// Only the radio name may be empty, and a record name of a named table may not start with a
// character whose low byte is 0 (such as U+0100): either would end its table.
bool ParseName(const std::string& utf8, std::string* out, std::string* error,
               NameUse use = NameUse::Record) {
  bool wellFormed = true;
  // The units serve only for the checks below. What gets stored is the UTF-8 text itself, which
  // BuildImage turns into units again.
  const std::u16string units = NameUnits(utf8, &wellFormed);
  if (!wellFormed) {
    *error = "names are UTF-8 text";
    return false;
  }
  // This has to come before the test of units[0] further down, which needs at least one unit.
  if (units.empty() && use != NameUse::Radio) {
    *error = "a name must not be empty (an empty name ends its table)";
    return false;
  }
  // BuildImage stores only the first 16 units, so a longer name would be shortened silently.
  // Fifteen letters and one character beyond U+FFFF make 17 units and are refused.
  if (units.size() > 16) {
    *error = "name '" + utf8 + "' is longer than 16 UTF-16 units";
    return false;
  }
  if (use == NameUse::NamedTable && (units[0] & 0xFF) == 0) {
    *error =
        "name '" + utf8 + "' starts with a character whose low byte is 0, which ends its table";
    return false;
  }
  *out = utf8;
  return true;
}

// Maps two words to a flag. The comma expressions assign first and then return true for success;
// returning the assignment alone would report the "off" word as a failure. Matching is exact,
// including case.
bool ParseSwitch(const std::string& v, const char* on, const char* off, bool* out) {
  if (v == on) return *out = true, true;
  if (v == off) return *out = false, true;
  return false;
}

bool ParseOnOff(const std::string& v, bool* out) { return ParseSwitch(v, "on", "off", out); }

// Takes a raw 0x word as it stands, or a number in MHz: "445.125" and "0x44512500" both give
// 0x44512500. Zero from BcdFrequencyWord means bad text, so a plain "0" is refused, while "0x0"
// goes through the raw branch and is stored.
bool ParseFrequency(const std::string& v, std::uint32_t* out) {
  unsigned long raw = 0;
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    if (!ParseUnsigned(v, 0xFFFFFFFFul, &raw)) return false;
    *out = static_cast<std::uint32_t>(raw);
    return true;
  }
  *out = BcdFrequencyWord(v);
  return *out != 0;
}

// A 0x prefix gives the raw 16-bit code; other text goes to ParseToneText. So "D023N" and "0x8023"
// store the same value.
bool ParseTone(const std::string& v, std::uint16_t* out) {
  unsigned long raw = 0;
  if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    if (!ParseUnsigned(v, 0xFFFF, &raw)) return false;
    *out = static_cast<std::uint16_t>(raw);
    return true;
  }
  return ParseToneText(v, out);
}

// Range-checked assignment to a narrower field. The caller must pass a max that fits T, because
// the cast itself checks nothing.
template <class T>
bool ParseSmall(const std::string& v, unsigned long max, T* out) {
  unsigned long n = 0;
  if (!ParseUnsigned(v, max, &n)) return false;
  *out = static_cast<T>(n);
  return true;
}

using ChannelSetter = std::function<bool(const std::string&, Channel&)>;

// Maps each channel key to a function that checks the text and writes one field of the channel.
// The map is built on the first call and shared afterwards. "name" is missing on purpose of the
// lookup: ParseChannel handles it first, since names have their own error messages. Index keys
// such as contact and scan are limited by the width of their field, not by how many records the
// description holds.
const std::map<std::string, ChannelSetter>& ChannelKeys() {
  static const std::map<std::string, ChannelSetter> keys = {
      {"mode",
       [](const std::string& v, Channel& c) {
         // The words are shorthand for 1 and 2; a number from 0 to 3 is also accepted, so fixtures
         // can hold the values that have no word.
         if (v == "analog") return c.mode = 1, true;
         if (v == "digital") return c.mode = 2, true;
         return ParseSmall(v, 3, &c.mode);
       }},
      {"bandwidth",
       [](const std::string& v, Channel& c) { return ParseSwitch(v, "25", "12.5", &c.wide); }},
      {"autoscan", [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.autoScan); }},
      {"squelch", [](const std::string& v,
                     Channel& c) { return ParseSwitch(v, "tight", "normal", &c.tightSquelch); }},
      {"loneworker", [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.loneWorker); }},
      {"talkaround", [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.talkAround); }},
      {"rxonly", [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.rxOnly); }},
      {"slot", [](const std::string& v, Channel& c) { return ParseSmall(v, 3, &c.timeSlot); }},
      {"cc", [](const std::string& v, Channel& c) { return ParseSmall(v, 15, &c.colorCode); }},
      {"privateconfirm",
       [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.privateCallConfirmed); }},
      {"dataconfirm",
       [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.dataCallConfirmed); }},
      {"rxref", [](const std::string& v, Channel& c) { return ParseSmall(v, 3, &c.rxRef); }},
      {"emergencyack",
       [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.emergencyAck); }},
      {"txref", [](const std::string& v, Channel& c) { return ParseSmall(v, 3, &c.txRef); }},
      {"reverseburst",
       [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.reverseBurst); }},
      {"tailrevert", [](const std::string& v,
                        Channel& c) { return ParseSwitch(v, "120", "180", &c.tailRevert120); }},
      {"vox", [](const std::string& v, Channel& c) { return ParseOnOff(v, &c.vox); }},
      {"power", [](const std::string& v,
                   Channel& c) { return ParseSwitch(v, "high", "low", &c.highPower); }},
      {"admit", [](const std::string& v, Channel& c) { return ParseSmall(v, 3, &c.admit); }},
      {"contact",
       [](const std::string& v, Channel& c) { return ParseSmall(v, 0xFFFF, &c.contactIndex); }},
      {"timeout",
       [](const std::string& v, Channel& c) { return ParseSmall(v, 0xFF, &c.timeoutByte); }},
      {"rekey", [](const std::string& v, Channel& c) { return ParseSmall(v, 0xFF, &c.rekey); }},
      {"emergency",
       [](const std::string& v, Channel& c) { return ParseSmall(v, 0xFF, &c.emergencyIndex); }},
      {"scan", [](const std::string& v, Channel& c) { return ParseSmall(v, 0xFF, &c.scanIndex); }},
      {"group",
       [](const std::string& v, Channel& c) { return ParseSmall(v, 0xFF, &c.groupIndex); }},
      {"rx", [](const std::string& v, Channel& c) { return ParseFrequency(v, &c.rxFrequency); }},
      {"tx", [](const std::string& v, Channel& c) { return ParseFrequency(v, &c.txFrequency); }},
      {"rxtone", [](const std::string& v, Channel& c) { return ParseTone(v, &c.rxTone); }},
      {"txtone", [](const std::string& v, Channel& c) { return ParseTone(v, &c.txTone); }},
  };
  return keys;
}

// Always returns false, so a caller can set the message and fail in one statement. UnknownKey and
// the failing path of Require work the same way.
bool BadValue(const Field& f, std::string* error) {
  *error = "bad value '" + f.value + "' for " + f.key;
  return false;
}

bool UnknownKey(const Line& line, const Field& f, std::string* error) {
  *error = "unknown key '" + f.key + "' for " + line.kind;
  return false;
}

// Rejects a second use of a key on one line, so a typo cannot silently override a value.
bool CheckUnique(const Line& line, std::string* error) {
  std::set<std::string> seen;
  for (const Field& f : line.fields) {
    if (!seen.insert(f.key).second) {
      *error = "key '" + f.key + "' given twice";
      return false;
    }
  }
  return true;
}

// The pointer refers into line.fields, so it is valid only while the line lives and its fields are
// unchanged. Null means the key was not given.
const Field* Find(const Line& line, const std::string& key) {
  for (const Field& f : line.fields) {
    if (f.key == key) return &f;
  }
  return nullptr;
}

// Checks only that the key is present. "name=" passes here and is judged by ParseName afterwards.
bool Require(const Line& line, const char* key, std::string* error) {
  if (Find(line, key) != nullptr) return true;
  *error = line.kind + " needs " + key + "=";
  return false;
}

bool ParseRadio(const Line& line, Description* d, std::string* error) {
  if (!Require(line, "name", error) || !Require(line, "id", error)) return false;
  for (const Field& f : line.fields) {
    if (f.key == "name") {
      // ParseName has already worded its own error, so this returns directly; going through
      // BadValue would overwrite the message.
      if (!ParseName(f.value, &d->radioName, error, NameUse::Radio)) return false;
    } else if (f.key == "id") {
      if (!ParseSmall(f.value, 0xFFFFFF, &d->radioId)) return BadValue(f, error);
    } else {
      return UnknownKey(line, f, error);
    }
  }
  return true;
}

// Besides the three words, any byte value is accepted as a number. ParseContact makes the final
// check on the result.
bool ParseContactType(const std::string& v, std::uint8_t* type) {
  if (v == "group") return *type = 0xC1, true;
  if (v == "private") return *type = 0xC2, true;
  if (v == "all") return *type = 0xC3, true;
  return ParseSmall(v, 0xFF, type);
}

bool ParseContact(const Line& line, Contact* c, std::string* error) {
  if (!Require(line, "name", error) || !Require(line, "id", error)) return false;
  bool tone = false;
  for (const Field& f : line.fields) {
    if (f.key == "name") {
      if (!ParseName(f.value, &c->name, error)) return false;
    } else if (f.key == "id") {
      if (!ParseSmall(f.value, 0xFFFFFF, &c->callId)) return BadValue(f, error);
    } else if (f.key == "type") {
      if (!ParseContactType(f.value, &c->type)) return BadValue(f, error);
    } else if (f.key == "tone") {
      if (!ParseOnOff(f.value, &tone)) return BadValue(f, error);
    } else {
      return UnknownKey(line, f, error);
    }
  }
  // Applied after the loop so that type= and tone= may come in either order. With type=private and
  // tone=on, 0xC2 becomes 0xE2.
  if (tone) c->type = static_cast<std::uint8_t>(c->type | 0x20);
  if (c->type == 0xC0) {
    *error = "contact type 0xC0 marks an empty slot and would end the table";
    return false;
  }
  return true;
}

bool ParseChannel(const Line& line, Channel* c, std::string* error) {
  if (!Require(line, "name", error) || !Require(line, "rx", error)) return false;
  for (const Field& f : line.fields) {
    if (f.key == "name") {
      if (!ParseName(f.value, &c->name, error)) return false;
      continue;
    }
    // A failing setter may leave the channel partly filled. That does no harm, because ParseLine
    // adds the channel to the description only on success.
    auto it = ChannelKeys().find(f.key);
    if (it == ChannelKeys().end()) return UnknownKey(line, f, error);
    if (!it->second(f.value, *c)) return BadValue(f, error);
  }
  // A simplex channel needs no tx=.
  if (Find(line, "tx") == nullptr) c->txFrequency = c->rxFrequency;
  // By this point the transmit frequency is either the one given or a copy of rx. The copy waits
  // until the loop is over because rx= may stand anywhere on the line.
  return true;
}

// "1,2,0,5": up to slots references of 0 to 65535 (0 = an empty slot).
bool ParseReferences(const std::string& v, int slots, std::vector<std::uint16_t>* out) {
  out->clear();
  std::size_t start = 0;
  // The <= gives the text after the last comma a turn of its own, even when it is empty. So "1,2"
  // yields two references, while "", "1," and "1,,2" fail in ParseSmall on the empty piece; an
  // empty slot has to be written as 0.
  while (start <= v.size()) {
    std::size_t end = v.find(',', start);
    if (end == std::string::npos) end = v.size();
    std::uint16_t ref = 0;
    if (!ParseSmall(v.substr(start, end - start), 0xFFFF, &ref)) return false;
    out->push_back(ref);
    start = end + 1;
  }
  // The count is checked at the end, so *out may hold too many entries when this returns false.
  // Callers pass a local list and drop it on failure.
  return static_cast<int>(out->size()) <= slots;
}

// A scan list setting: a 1-based channel index, "selected" (0) or the word for 0xFFFF.
bool ParseScanSetting(const std::string& v, const char* none, std::uint16_t* out) {
  // The caller supplies the word for 0xFFFF, since it differs by setting: "none" for the
  // priorities, "last" for tx. The other word is not accepted in its place.
  if (v == none) return *out = 0xFFFF, true;
  if (v == "selected") return *out = 0, true;
  return ParseSmall(v, 0xFFFF, out);
}

// The keys after name= that a named record's kind accepts; false for an unknown key (*known set
// to false) or a bad value. ParseNamed words the error.
using MemberKeys = std::function<bool(const Field&, bool* known)>;

bool ParseNamed(const Line& line, std::string* name, const MemberKeys& members,
                std::string* error) {
  if (!Require(line, "name", error)) return false;
  for (const Field& f : line.fields) {
    if (f.key == "name") {
      if (!ParseName(f.value, name, error, NameUse::NamedTable)) return false;
      continue;
    }
    bool known = false;
    // An empty members function means the kind has no keys besides name, so known stays false and
    // any other key is reported as unknown.
    const bool ok = members && members(f, &known);
    // Tested before ok, because members also returns false for an unknown key and the message
    // would otherwise blame the value.
    if (!known) return UnknownKey(line, f, error);
    if (!ok) return BadValue(f, error);
  }
  return true;
}

bool CheckRoom(std::size_t count, int max, const std::string& what, std::string* error) {
  // count is the size before the new record is added, so a full table fails: with a max of 3, a
  // count of 2 passes and 3 does not.
  if (count < static_cast<std::size_t>(max)) return true;
  *error = "more than " + std::to_string(max) + " " + what;
  return false;
}

bool ParseNamedLine(const Line& line, std::vector<std::string>* list, int max,
                    const std::string& what, const MemberKeys& members, std::string* error) {
  // The name is read into a local and appended only when the whole line is good. Callers rely on
  // this: after success, the last entry of the list is this line's record.
  std::string name;
  if (!CheckRoom(list->size(), max, what, error) || !ParseNamed(line, &name, members, error))
    return false;
  list->push_back(name);
  return true;
}

// A zone: name and channels=.
bool ParseZoneLine(const Line& line, Description* d, std::string* error) {
  std::vector<std::uint16_t> channels;
  const MemberKeys keys = [&](const Field& f, bool* known) {
    *known = f.key == "channels";
    return *known && ParseReferences(f.value, CNamed64Record::kChannelSlots, &channels);
  };
  if (!ParseNamedLine(line, &d->named64s, CCodeplug::kMaxNamed64, "zones", keys, error))
    return false;
  // Growing to the size of named64s keeps both lists matched by position, and back() is then the
  // zone just added. A zone without channels= still gets its own empty entry.
  d->zoneChannels.resize(d->named64s.size());
  d->zoneChannels.back() = channels;
  return true;
}

// A scan list: name, priority1=, priority2=, tx= and channels=.
bool ParseScanListLine(const Line& line, Description* d, std::string* error) {
  ScanListMembers m;
  const MemberKeys keys = [&](const Field& f, bool* known) {
    *known = true;
    if (f.key == "priority1") return ParseScanSetting(f.value, "none", &m.priority1);
    if (f.key == "priority2") return ParseScanSetting(f.value, "none", &m.priority2);
    if (f.key == "tx") return ParseScanSetting(f.value, "last", &m.txDesignated);
    if (f.key == "channels")
      return ParseReferences(f.value, CScanListRecord::kChannelSlots, &m.channels);
    // Assigns and returns false in one step, which ParseNamed reads as an unknown key.
    return *known = false;
  };
  if (!ParseNamedLine(line, &d->scanLists, CCodeplug::kMaxScanLists, "scan lists", keys, error))
    return false;
  // Same pairing by position as for zones. Settings left out on the line keep the 0xFFFF defaults
  // of ScanListMembers.
  d->scanListMembers.resize(d->scanLists.size());
  d->scanListMembers.back() = m;
  return true;
}

// A receive group list: name and contacts=.
bool ParseGroupListLine(const Line& line, Description* d, std::string* error) {
  std::vector<std::uint16_t> contacts;
  const MemberKeys keys = [&](const Field& f, bool* known) {
    *known = f.key == "contacts";
    return *known && ParseReferences(f.value, CGroupListRecord::kContactSlots, &contacts);
  };
  if (!ParseNamedLine(line, &d->groupLists, CCodeplug::kMaxGroupLists, "group lists", keys, error))
    return false;
  d->groupListContacts.resize(d->groupLists.size());
  d->groupListContacts.back() = contacts;
  return true;
}

// Applies one tokenized line to the description.
bool ParseLine(const Line& line, Description* d, bool* sawRadio, std::string* error) {
  // Done before the line is dispatched, so the record parsers can assume that each key occurs at
  // most once.
  if (!CheckUnique(line, error)) return false;
  const std::string& k = line.kind;
  if (k == "radio") {
    if (*sawRadio) {
      *error = "radio given twice";
      return false;
    }
    *sawRadio = true;
    return ParseRadio(line, d, error);
  }
  if (k == "contact") {
    // A fresh record for each line, so keys left out take the defaults of the struct and nothing
    // carries over from the line before.
    Contact c;
    if (!CheckRoom(d->contacts.size(), CCodeplug::kMaxContacts, "contacts", error) ||
        !ParseContact(line, &c, error))
      return false;
    d->contacts.push_back(c);
    return true;
  }
  if (k == "channel") {
    Channel c;
    if (!CheckRoom(d->channels.size(), CCodeplug::kMaxChannels, "channels", error) ||
        !ParseChannel(line, &c, error))
      return false;
    d->channels.push_back(c);
    return true;
  }
  if (k == "emergency")
    return ParseNamedLine(line, &d->emergencySystems, CCodeplug::kMaxEmergencySystems,
                          "emergency systems", nullptr, error);
  if (k == "grouplist") return ParseGroupListLine(line, d, error);
  if (k == "scanlist") return ParseScanListLine(line, d, error);
  // Both words name the same kind of record and fill the same lists.
  if (k == "zone" || k == "named64") return ParseZoneLine(line, d, error);
  *error = "unknown record kind '" + k + "'";
  return false;
}

}  // namespace

bool ParseDescription(const std::string& text, Description* out, std::string* error) {
  // Everything is collected in a local and copied out at the end, so *out is unchanged when
  // parsing fails.
  Description d;
  bool sawRadio = false;
  std::string message;
  std::size_t start = 0;
  // Blank and comment lines count too, so the number in an error matches a text editor. With <=,
  // empty text is read as one blank line and then fails for lack of a radio line.
  for (int number = 1; start <= text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    Line line;
    bool ok = Tokenize(text.substr(start, end - start), &line, &message) &&
              (line.kind.empty() || ParseLine(line, &d, &sawRadio, &message));
    if (!ok) {
      if (error != nullptr) *error = "line " + std::to_string(number) + ": " + message;
      return false;
    }
    start = end + 1;
  }
  // Checked after all lines, because the radio line may stand anywhere in the text.
  if (!sawRadio) {
    if (error != nullptr) *error = "no radio line (radio name=\"...\" id=N)";
    return false;
  }
  *out = d;
  return true;
}

}  // namespace rdt
