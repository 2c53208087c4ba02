/*
 * Checks the path from a text description to a codeplug file and back. The round-trip tests fill
 * an rdt::Description by hand or through ParseDescription, write it with WriteRdtFile and read it
 * back with CCodeplug, calling LoadFile first and LoadTables before they look at the record
 * tables. The other tests stop earlier: at the parsed fields, at the single converters for
 * frequency, tone and name text, or at raw image bytes. Tests that write files do so in a scratch
 * folder of their own, so they do not depend on one another.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codeplug/codeplug.h"
#include "tests/support/scratch_folder.h"
#include "tools/rdt_builder.h"

namespace {

// Every channel field away from its default, and a second channel with the other settings.
std::vector<rdt::Channel> TwoChannels() {
  rdt::Channel a;
  // A bare \xE9 begins no valid UTF-8 sequence here, so the builder stores it as Latin-1 and
  // GetName is expected to give the same byte back.
  a.name = "Digital \xE9t\xE9";
  a.mode = 2;
  a.wide = true;
  a.autoScan = true;
  a.tightSquelch = true;
  a.loneWorker = true;
  a.talkAround = true;
  a.rxOnly = true;
  a.timeSlot = 2;
  a.colorCode = 13;
  a.privateCallConfirmed = true;
  a.dataCallConfirmed = true;
  a.rxRef = 2;
  a.emergencyAck = true;
  a.txRef = 1;
  a.reverseBurst = true;
  a.tailRevert120 = true;
  a.vox = true;
  a.highPower = true;
  a.admit = 3;
  // 513 is 0x0201: its two bytes differ and neither is 0, so a lost or swapped byte changes the
  // value.
  a.contactIndex = 513;
  a.timeoutByte = 42;
  a.rekey = 7;
  a.emergencyIndex = 2;
  a.scanIndex = 3;
  a.groupIndex = 4;
  // Frequencies are eight decimal digits held as hex digits, three before the point and five
  // after: this is 439.45.
  a.rxFrequency = 0x43945000;
  a.txFrequency = 0x43185000;
  // These are D023N and D754I in ParseToneText's terms: 0x8000 goes with N and 0xC000 with I.
  a.rxTone = 0x8023;
  a.txTone = 0xC754;

  rdt::Channel b;
  b.name = "Analog";
  b.mode = 1;
  b.timeSlot = 1;
  b.colorCode = 0;
  b.admit = 1;
  b.rxRef = 1;
  b.txRef = 2;
  b.rxFrequency = 0x14652000;
  b.txFrequency = 0x14652000;
  b.rxTone = 0x0885;
  return {a, b};
}

void ExpectSame(const rdt::Channel& want, CChannelRecord& got) {
  char name[17];
  EXPECT_EQ(got.GetName(name), want.name);
  EXPECT_EQ(got.IsDigital(), want.mode == 2);
  EXPECT_EQ(got.IsWideBand(), want.wide);
  EXPECT_EQ(got.IsAutoScanStart(), want.autoScan);
  EXPECT_EQ(got.IsTightSquelch(), want.tightSquelch);
  EXPECT_EQ(got.IsLoneWorker(), want.loneWorker);
  EXPECT_EQ(got.IsTalkAround(), want.talkAround);
  EXPECT_EQ(got.IsRxOnly(), want.rxOnly);
  EXPECT_EQ(got.GetTimeSlot(), want.timeSlot);
  EXPECT_EQ(got.GetColorCode(), want.colorCode);
  EXPECT_EQ(got.IsPrivateCallConfirmed(), want.privateCallConfirmed);
  EXPECT_EQ(got.IsDataCallConfirmed(), want.dataCallConfirmed);
  EXPECT_EQ(got.GetRxRefFrequency(), want.rxRef);
  EXPECT_EQ(got.IsEmergencyAlarmAck(), want.emergencyAck);
  EXPECT_EQ(got.GetTxRefFrequency(), want.txRef);
  EXPECT_EQ(got.IsReverseBurst(), want.reverseBurst);
  EXPECT_EQ(got.GetTailRevertOption(), want.tailRevert120 ? 120 : 180);
  EXPECT_EQ(got.IsVox(), want.vox);
  EXPECT_EQ(got.IsHighPower(), want.highPower);
  EXPECT_EQ(got.GetAdmitCriteria(), want.admit);
  EXPECT_EQ(got.GetContactIndex(), want.contactIndex);
  // The getter wraps the stored byte at 38, so the 42 of the first test channel must come back as
  // 4.
  EXPECT_EQ(got.GetTimeoutIndex(), want.timeoutByte % 38);
  EXPECT_EQ(got.GetRekeyTime(), want.rekey);
  EXPECT_EQ(got.GetEmergencySystemIndex(), want.emergencyIndex);
  EXPECT_EQ(got.GetScanListIndex(), want.scanIndex);
  EXPECT_EQ(got.GetGroupListIndex(), want.groupIndex);
  // The expected side runs the word through the decoder's own DecodeBcdFrequency, so this proves
  // that the right word was stored in the right place; it does not test the decoding.
  EXPECT_DOUBLE_EQ(got.GetRxFrequency(), CChannelRecord::DecodeBcdFrequency(want.rxFrequency));
  EXPECT_DOUBLE_EQ(got.GetTxFrequency(), CChannelRecord::DecodeBcdFrequency(want.txFrequency));
  EXPECT_EQ(got.GetRxTone(), want.rxTone);
  EXPECT_EQ(got.GetTxTone(), want.txTone);
}

// "1,2,...,n".
std::string Numbers(int n) {
  // Used with 16, 31 and 32 to fill a member table exactly, and with 17, 32 and 33 to go one past
  // the end.
  std::string text;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) text += ',';
    text += std::to_string(i);
  }
  return text;
}

// Zones, scan lists and group lists keep their members in the slots given, empty slots included.
TEST(Builder, MembersRoundTripThroughTheCodeplug) {
  // zone and named64 lines go into one table in the order given, and 0 stands for an empty slot.
  // selected means 0 for a priority channel, while 0xFFFF is stored when a setting is left out.
  const std::string text =
      "radio name=R id=1\n"
      "zone name=Valley channels=3,0,1\n"
      "named64 name=Empty\n"
      "zone name=Full channels=" +
      Numbers(16) +
      "\n"
      "scanlist name=Plain\n"
      "scanlist name=Set priority1=selected priority2=2 tx=4 channels=0,5,65535\n"
      "scanlist name=Full priority1=0xFFFF tx=last channels=" +
      Numbers(31) +
      "\n"
      "grouplist name=Groups contacts=2,0,0,7\n"
      "grouplist name=Full contacts=" +
      Numbers(32) + "\n";
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription(text, &d, &error)) << error;
  EXPECT_EQ(d.named64s, (std::vector<std::string>{"Valley", "Empty", "Full"}));

  ScratchFolder dir;
  const std::string path = dir.Path("members.rdt");
  ASSERT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
  auto plug = std::make_unique<CCodeplug>();
  ASSERT_TRUE(plug->LoadFile(path.c_str()));
  ASSERT_TRUE(plug->LoadTables());

  // Reads every slot of a zone, gaps included. Since the result is compared with vectors of 16,
  // the test also holds kChannelSlots to that number.
  auto zone = [&](int z) {
    std::vector<int> refs;
    for (int i = 0; i < CNamed64Record::kChannelSlots; ++i)
      refs.push_back(plug->Named64s().GetAt(z)->GetChannelIndex(i));
    return refs;
  };
  std::vector<int> full16(16);
  for (int i = 0; i < 16; ++i) full16[i] = i + 1;
  // Slot 1 stays 0 between the two members: a gap is kept, and later members do not move up to
  // fill it.
  std::vector<int> valley(16, 0);
  valley[0] = 3;
  valley[2] = 1;
  ASSERT_EQ(plug->Named64s().GetCount(), 3);
  EXPECT_EQ(zone(0), valley);
  EXPECT_EQ(zone(1), std::vector<int>(16, 0));
  EXPECT_EQ(zone(2), full16);

  struct ScanCase {
    int priority1, priority2, tx;
    std::vector<int> firstChannels;
    int lastChannel;
  };
  // The rows follow the scanlist lines above. Plain gives no settings, so all three read 0xFFFF
  // and its slots 0. Set has selected as 0 and shows that 65535 is accepted as a member. In Full,
  // tx=last is 0xFFFF and slot 30, the last of 31, holds 31.
  const ScanCase scans[] = {
      {0xFFFF, 0xFFFF, 0xFFFF, {0, 0, 0}, 0},
      {0, 2, 4, {0, 5, 65535}, 0},
      {0xFFFF, 0xFFFF, 0xFFFF, {1, 2, 3}, 31},
  };
  ASSERT_EQ(plug->ScanLists().GetCount(), 3);
  for (int s = 0; s < 3; ++s) {
    const CScanListRecord* list = plug->ScanLists().GetAt(s);
    EXPECT_EQ(list->GetPriorityChannel1(), scans[s].priority1) << s;
    EXPECT_EQ(list->GetPriorityChannel2(), scans[s].priority2) << s;
    EXPECT_EQ(list->GetTxDesignatedChannel(), scans[s].tx) << s;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->GetChannelIndex(i), scans[s].firstChannels[i]) << s;
    EXPECT_EQ(list->GetChannelIndex(30), scans[s].lastChannel) << s;
  }

  ASSERT_EQ(plug->GroupLists().GetCount(), 2);
  const CGroupListRecord* groups = plug->GroupLists().GetAt(0);
  EXPECT_EQ(groups->GetContactIndex(0), 2);
  EXPECT_EQ(groups->GetContactIndex(1), 0);
  EXPECT_EQ(groups->GetContactIndex(3), 7);
  EXPECT_EQ(groups->GetContactIndex(31), 0);
  EXPECT_EQ(plug->GroupLists().GetAt(1)->GetContactIndex(31), 32);
}

TEST(Builder, ImageRoundTripsThroughTheCodeplug) {
  rdt::Description d;
  d.radioName = "Round Trip";
  d.radioId = 9998123;
  // 16777215 is the largest id that fits three bytes, and the last name uses all 16 units that a
  // name may have. The types are raw bytes here and must come back unchanged.
  d.contacts = {
      {123456, 0xC1, "Group"}, {16777215, 0xE3, "All \xFC"}, {77, 0x01, "Sixteen chars ok"}};
  d.channels = TwoChannels();
  d.scanLists = {"Scan A", "Scan B"};
  d.groupLists = {"Groups"};
  d.emergencySystems = {"Alarm", "Rescue"};
  d.named64s = {"Zone"};

  std::vector<std::uint8_t> img = rdt::BuildImage(d);
  ASSERT_EQ(img.size(), CCodeplug::kImageSize);

  ScratchFolder dir;
  std::string path = dir.Path("trip.rdt");
  std::string error;
  ASSERT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
  auto plug = std::make_unique<CCodeplug>();
  ASSERT_TRUE(plug->LoadFile(path.c_str()));
  ASSERT_TRUE(plug->LoadTables());

  char name[17];
  EXPECT_STREQ(plug->GetRadioName(name), "Round Trip");
  EXPECT_EQ(plug->GetRadioId(), 9998123u);
  ASSERT_EQ(plug->GetContactCount(), 3);
  for (int i = 0; i < 3; ++i) {
    CContactRecord* c = plug->Contacts().GetAt(i);
    EXPECT_EQ(c->GetCallId(), d.contacts[i].callId);
    EXPECT_EQ(c->GetTypeByte(), d.contacts[i].type);
    EXPECT_EQ(c->GetName(name), d.contacts[i].name);
  }
  ASSERT_EQ(plug->GetChannelCount(), 2);
  for (int i = 0; i < 2; ++i) {
    // ExpectSame reports the same lines for both channels, so the trace puts the channel's name
    // into its failures.
    SCOPED_TRACE(d.channels[i].name);
    ExpectSame(d.channels[i], *plug->Channels().GetAt(i));
  }
  // Reading the second record also checks the distance between records, which the first would not
  // show.
  EXPECT_STREQ(ExtractRecordName(*plug->ScanLists().GetAt(1), name), "Scan B");
  EXPECT_STREQ(ExtractRecordName(*plug->GroupLists().GetAt(0), name), "Groups");
  EXPECT_STREQ(ExtractRecordName(*plug->EmergencySystems().GetAt(1), name), "Rescue");
  EXPECT_STREQ(ExtractRecordName(*plug->Named64s().GetAt(0), name), "Zone");
  EXPECT_EQ(plug->ScanLists().GetCount(), 2);
  EXPECT_EQ(plug->GroupLists().GetCount(), 1);
  EXPECT_EQ(plug->EmergencySystems().GetCount(), 2);
  EXPECT_EQ(plug->Named64s().GetCount(), 1);
}

TEST(Builder, BcdFrequencyWord) {
  struct Case {
    const char* text;
    std::uint32_t word;
  };
  for (const Case& c :
       {Case{"445.125", 0x44512500}, Case{"146.52", 0x14652000}, Case{"43.5125", 0x04351250},
        Case{"446.00625", 0x44600625}, Case{"145", 0x14500000}, Case{"0.00001", 0x00000001},
        Case{"", 0}, Case{"1234.5", 0}, Case{"145.123456", 0}, Case{"145.", 0}, Case{".5", 0},
        Case{"14a.5", 0}, Case{"145.5x", 0}, Case{"-145.5", 0}, Case{"145,5", 0}}) {
    EXPECT_EQ(rdt::BcdFrequencyWord(c.text), c.word) << '"' << c.text << '"';
  }
}

// A frequency tone needs one decimal and is padded to four digits, so 88.5 and 088.5 both give
// 0x0885, while 088 and 08.85 are refused. A D code puts its three digits under 0x8000 for N or
// 0xC000 for I, and none is 0xFFFF.
TEST(Builder, ParseToneText) {
  struct Case {
    const char* text;
    bool ok;
    std::uint16_t code;
  };
  for (const Case& c :
       {Case{"none", true, 0xFFFF}, Case{"088.5", true, 0x0885}, Case{"88.5", true, 0x0885},
        Case{"131.8", true, 0x1318}, Case{"D023N", true, 0x8023}, Case{"D023I", true, 0xC023},
        Case{"D754n", true, 0x8754}, Case{"", false, 0}, Case{"088", false, 0},
        Case{"1318.5", false, 0}, Case{"D023", false, 0}, Case{"D023X", false, 0},
        Case{"DA23N", false, 0}, Case{"08.85", false, 0}}) {
    // The start value is in none of the rows, so a success that does not write code is noticed.
    std::uint16_t code = 0x1234;
    EXPECT_EQ(rdt::ParseToneText(c.text, &code), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(code, c.code) << c.text;
    }
  }
}

TEST(Builder, ParseDescriptionReadsEveryKind) {
  // Ids are read in hex as well as decimal: 0x1E240 is 123456. The text also covers a blank line,
  // a comment after a record and an escaped quote inside a quoted name.
  const std::string text =
      "# a comment line\n"
      "radio name=\"Club HT\" id=0x1E240   # trailing comment\n"
      "\n"
      "emergency name=Alarm\n"
      "contact name=\"Caf\xC3\xA9 Crew\" id=91 type=group tone=on\n"
      "contact name=\"Net \\\"NC\\\"\" id=3100001 type=private\n"
      "contact name=Everyone id=16777215 type=all\n"
      "contact name=Raw id=5 type=0x01\n"
      "contact name=\"\xD0\x9A\xD0\xBB\xE2\x82\xAC \xF0\x9F\x93\xBB\" id=6\n"
      "channel name=\"Rptr\" mode=digital rx=439.4125 tx=431.8125 cc=3 slot=2 contact=1 group=1 "
      "scan=1 emergency=1 power=high admit=1 timeout=4\n"
      "channel name=Simplex mode=analog rx=145.5 bandwidth=25 rxtone=088.5 txtone=D023I "
      "squelch=tight tailrevert=120\n"
      "channel name=RawFreq rx=0xFFFFFFFF rxtone=0x4885\n"
      "scanlist name=\"Club Scan\"\n"
      "grouplist name=\"Club Groups\"\n"
      "named64 name=Zone\n";
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription(text, &d, &error)) << error;
  EXPECT_EQ(d.radioName, "Club HT");
  EXPECT_EQ(d.radioId, 123456u);
  ASSERT_EQ(d.contacts.size(), 5u);
  EXPECT_EQ(d.contacts[0].name, "Caf\xC3\xA9 Crew") << "names stay UTF-8";
  EXPECT_EQ(d.contacts[4].name, "\xD0\x9A\xD0\xBB\xE2\x82\xAC \xF0\x9F\x93\xBB");
  // group with tone=on gives 0xE1, while the private and all contacts below, without it, give 0xC2
  // and 0xC3: tone=on adds 0x20.
  EXPECT_EQ(d.contacts[0].type, 0xE1);
  EXPECT_EQ(d.contacts[1].name, "Net \"NC\"");
  EXPECT_EQ(d.contacts[1].type, 0xC2);
  EXPECT_EQ(d.contacts[1].callId, 3100001u);
  EXPECT_EQ(d.contacts[2].type, 0xC3);
  // A type in hex is taken as the byte itself, without the high bits that the named types carry.
  EXPECT_EQ(d.contacts[3].type, 0x01);
  ASSERT_EQ(d.channels.size(), 3u);
  const rdt::Channel& r = d.channels[0];
  EXPECT_EQ(r.mode, 2);
  EXPECT_EQ(r.rxFrequency, 0x43941250u);
  EXPECT_EQ(r.txFrequency, 0x43181250u);
  EXPECT_EQ(r.colorCode, 3);
  EXPECT_EQ(r.timeSlot, 2);
  EXPECT_EQ(r.contactIndex, 1);
  EXPECT_EQ(r.groupIndex, 1);
  EXPECT_EQ(r.scanIndex, 1);
  EXPECT_EQ(r.emergencyIndex, 1);
  EXPECT_TRUE(r.highPower);
  EXPECT_EQ(r.admit, 1);
  EXPECT_EQ(r.timeoutByte, 4);
  const rdt::Channel& s = d.channels[1];
  EXPECT_EQ(s.mode, 1);
  EXPECT_EQ(s.txFrequency, 0x14550000u) << "tx defaults to rx";
  EXPECT_TRUE(s.wide);
  EXPECT_EQ(s.rxTone, 0x0885);
  EXPECT_EQ(s.txTone, 0xC023);
  EXPECT_TRUE(s.tightSquelch);
  EXPECT_TRUE(s.tailRevert120);
  // A 0x value is stored as the word itself, here with digits that are no decimal frequency; the
  // raw rxtone on the same line works alike.
  EXPECT_EQ(d.channels[2].rxFrequency, 0xFFFFFFFFu);
  EXPECT_EQ(d.channels[2].rxTone, 0x4885);
  EXPECT_EQ(d.emergencySystems, std::vector<std::string>{"Alarm"});
  EXPECT_EQ(d.scanLists, std::vector<std::string>{"Club Scan"});
  EXPECT_EQ(d.groupLists, std::vector<std::string>{"Club Groups"});
  EXPECT_EQ(d.named64s, std::vector<std::string>{"Zone"});
}

TEST(Builder, NamesAreStoredAsTheirUtf16Units) {
  struct Case {
    const char* what;
    std::string text;
    std::u16string units;
    bool wellFormed;
  };
  const Case cases[] = {
      {"ASCII", "Net 1", u"Net 1", true},
      {"two-byte UTF-8", "Caf\xC3\xA9", u"Caf\u00E9", true},
      {"three-byte UTF-8", "\xE2\x82\xAC\xE4\xB8\x80", u"\u20AC\u4E00", true},
      {"four-byte UTF-8 as a pair", "\xF0\x9F\x93\xBB", u"\U0001F4FB", true},
      {"a byte that starts no sequence is Latin-1", "Caf\xE9", u"Caf\u00E9", false},
      {"a cut sequence", "A\xE2\x82", u"A\u00E2\u0082", false},
      {"an overlong form", "\xC0\xAF", u"\u00C0\u00AF", false},
      {"a surrogate in three-byte form", "\xED\xA0\x80x", std::u16string{0xD800, 'x'}, false},
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected answer proves that NameUnits sets the flag.
    bool wellFormed = !c.wellFormed;
    EXPECT_EQ(rdt::NameUnits(c.text, &wellFormed), c.units) << c.what;
    EXPECT_EQ(wellFormed, c.wellFormed) << c.what;
  }

  rdt::Description d;
  // These are U+041A, U+043B and U+20AC; each unit is stored low byte first, which gives 1A 04 3B
  // 04 AC 20, and zeros follow.
  d.radioName = "\xD0\x9A\xD0\xBB\xE2\x82\xAC";
  // Fifteen characters and a pair make 17 units. ParseDescription refuses such a name, but
  // BuildImage takes it and cuts after 16 units, through the middle of the pair D83D DCFB.
  d.contacts = {{1, 0xC1, "Fifteen chars!!\xF0\x9F\x93\xBB"}};
  const std::vector<std::uint8_t> img = rdt::BuildImage(d);
  const std::uint8_t* radio = img.data() + CCodeplug::kRadioNameOffset;
  EXPECT_EQ(std::vector<std::uint8_t>(radio, radio + 8),
            (std::vector<std::uint8_t>{0x1A, 0x04, 0x3B, 0x04, 0xAC, 0x20, 0, 0}));
  // The name starts 4 bytes into the contact record, so its bytes 30 and 31 are the 16th unit.
  const std::uint8_t* contact = img.data() + CCodeplug::kContactTableOffset + 4;
  EXPECT_EQ(contact[30], 0x3D) << "the 16th unit is the pair's first half";
  EXPECT_EQ(contact[31], 0xD8);
}

TEST(Builder, ParseDescriptionErrorsNameTheLine) {
  const std::string radio = "radio name=R id=1\n";
  struct Case {
    std::string text;
    std::string error;  // a part of the message
  };
  const Case cases[] = {
      {"", "no radio line"},
      {"contact name=A id=1\n", "no radio line"},
      {radio + radio, "line 2: radio given twice"},
      {radio + "zones name=A\n", "line 2: unknown record kind 'zones'"},
      {radio + "zone name=A channels=1,,2\n", "line 2: bad value '1,,2' for channels"},
      {radio + "zone name=A channels=" + Numbers(17) + "\n", "bad value"},
      {radio + "scanlist name=A channels=" + Numbers(32) + "\n", "bad value"},
      {radio + "grouplist name=A contacts=" + Numbers(33) + "\n", "bad value"},
      {radio + "scanlist name=A priority1=last\n", "line 2: bad value 'last' for priority1"},
      {radio + "scanlist name=A tx=none\n", "line 2: bad value 'none' for tx"},
      {radio + "grouplist name=A channels=1\n", "unknown key 'channels' for grouplist"},
      {radio + "emergency name=A channels=1\n", "unknown key 'channels' for emergency"},
      {radio + "contact name=A\n", "line 2: contact needs id="},
      {radio + "contact id=1\n", "line 2: contact needs name="},
      {radio + "contact name=A id=16777216\n", "line 2: bad value '16777216' for id"},
      {radio + "contact name=A id=1 type=friend\n", "line 2: bad value 'friend' for type"},
      {radio + "contact name=A id=1 type=0xC0\n", "line 2: contact type 0xC0"},
      {radio + "contact name=A id=1 colour=red\n", "line 2: unknown key 'colour' for contact"},
      {radio + "contact name=\"A id=1\n", "line 2: unterminated quoted text"},
      {radio + "contact name=A id=1 stray\n", "line 2: expected key=value, found 'stray'"},
      {radio + "contact name=A id=1 id=2\n", "line 2: key 'id' given twice"},
      {radio + "contact name=\"\" id=1\n", "line 2: a name must not be empty"},
      {radio + "contact name=\"Seventeen chars!!\" id=1\n", "longer than 16 UTF-16 units"},
      {radio + "contact name=\"Fifteen chars!!\xF0\x9F\x93\xBB\" id=1\n", "longer than 16"},
      {radio + "contact name=\"Caf\xE9\" id=1\n", "line 2: names are UTF-8 text"},
      {radio + "contact name=\"\xED\xA0\x80\" id=1\n", "line 2: names are UTF-8 text"},
      {radio + "scanlist name=\"\xC4\x80"
               "b\"\n",
       "line 2: name '\xC4\x80"
       "b' starts with"},
      {radio + "grouplist name=\"\xE4\xB8\x80\"\n", "low byte is 0"},
      {radio + "channel name=A\n", "line 2: channel needs rx="},
      {radio + "channel name=A rx=1445.5\n", "line 2: bad value '1445.5' for rx"},
      {radio + "channel name=A rx=145.5 cc=16\n", "line 2: bad value '16' for cc"},
      {radio + "channel name=A rx=145.5 mode=4\n", "line 2: bad value '4' for mode"},
      {radio + "channel name=A rx=145.5 power=max\n", "line 2: bad value 'max' for power"},
      {radio + "channel name=A rx=145.5 rxtone=77\n", "line 2: bad value '77' for rxtone"},
      {radio + "channel name=A rx=145.5 timeout=256\n", "line 2: bad value '256' for timeout"},
      {radio + "\n# c\nscanlist name=A extra=1\n", "line 4: unknown key 'extra' for scanlist"},
  };
  for (const Case& c : cases) {
    rdt::Description d;
    d.radioName = "unchanged";
    std::string error;
    EXPECT_FALSE(rdt::ParseDescription(c.text, &d, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(d.radioName, "unchanged") << "a failed parse leaves the output alone";
  }
}

// A radio may carry no name; it then loads with the empty text as its name.
TEST(Builder, AnEmptyRadioNameIsAllowed) {
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription("radio name=\"\" id=7\ncontact name=A id=1\n", &d, &error))
      << error;
  EXPECT_EQ(d.radioName, "");
  ScratchFolder dir;
  const std::string path = dir.Path("nameless.rdt");
  ASSERT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
  auto plug = std::make_unique<CCodeplug>();
  // LoadTables is not called: the name and the id of the radio are readable after LoadFile alone.
  ASSERT_TRUE(plug->LoadFile(path.c_str()));
  // Filled in advance, so an empty result means that GetRadioName wrote the terminator.
  char name[17] = "not cleared";
  EXPECT_STREQ(plug->GetRadioName(name), "");
  EXPECT_EQ(plug->GetRadioId(), 7u);
}

TEST(Builder, ParseDescriptionRefusesMoreRecordsThanATableHolds) {
  struct Case {
    std::string line;
    int max;
  };
  // Equal lines are accepted as separate records, so one line can be repeated until the table is
  // full. The last record that fits is checked as well as the first that does not.
  for (const Case& c :
       {Case{"emergency name=E\n", 32}, Case{"scanlist name=S\n", 250},
        Case{"contact name=C id=1\n", 1000}, Case{"channel name=C rx=145.5\n", 1000}}) {
    std::string text = "radio name=R id=1\n";
    for (int i = 0; i < c.max; ++i) text += c.line;
    rdt::Description d;
    std::string error;
    EXPECT_TRUE(rdt::ParseDescription(text, &d, &error)) << c.line << error;
    text += c.line;
    EXPECT_FALSE(rdt::ParseDescription(text, &d, &error)) << c.line;
    EXPECT_NE(error.find("line " + std::to_string(c.max + 2) + ": more than"), std::string::npos)
        << error;
  }
}

TEST(Builder, WriteRdtFileReplacesTheTargetAndFailsCleanly) {
  ScratchFolder dir;
  rdt::Description d;
  d.radioName = "First";
  std::string path = dir.Path("out.rdt");
  std::string error;
  ASSERT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
  d.radioName = "Second";
  // The path exists now, so this write must replace the file without being told to.
  ASSERT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
  auto plug = std::make_unique<CCodeplug>();
  ASSERT_TRUE(plug->LoadFile(path.c_str()));
  char name[17];
  EXPECT_STREQ(plug->GetRadioName(name), "Second");

  std::string missing = dir.Path("no-such-dir/out.rdt");
  EXPECT_FALSE(rdt::WriteRdtFile(missing, d, &error));
  EXPECT_NE(error.find("no-such-dir"), std::string::npos) << error;
  EXPECT_EQ(dir.Listing(), std::vector<std::string>{"out.rdt"}) << "no temporary file is left";
}

// The demonstration codeplug's description stays valid and decodes completely.
TEST(Builder, SampleDescriptionDecodes) {
  std::ifstream in(VARNOK_SOURCE_DIR "/examples/sample.txt", std::ios::binary);
  ASSERT_TRUE(in) << "examples/sample.txt not found";
  std::stringstream text;
  text << in.rdbuf();
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription(text.str(), &d, &error)) << error;

  ScratchFolder dir;
  std::string path = dir.Path("sample.rdt");
  ASSERT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
  auto plug = std::make_unique<CCodeplug>();
  ASSERT_TRUE(plug->LoadFile(path.c_str()));
  ASSERT_TRUE(plug->LoadTables());
  // Comparing with the parsed description instead of fixed numbers lets the sample grow without a
  // change here, and a record that the decoder drops still shows.
  EXPECT_EQ(plug->GetContactCount(), static_cast<int>(d.contacts.size()));
  EXPECT_EQ(plug->GetChannelCount(), static_cast<int>(d.channels.size()));
  EXPECT_EQ(plug->ScanLists().GetCount(), static_cast<int>(d.scanLists.size()));
  EXPECT_EQ(plug->GroupLists().GetCount(), static_cast<int>(d.groupLists.size()));
  EXPECT_EQ(plug->EmergencySystems().GetCount(), static_cast<int>(d.emergencySystems.size()));
  EXPECT_EQ(plug->Named64s().GetCount(), static_cast<int>(d.named64s.size()));
  // Every cross-reference of a digital channel points at a decoded record.
  for (int i = 0; i < plug->GetChannelCount(); ++i) {
    CChannelRecord* c = plug->Channels().GetAt(i);
    char name[17];
    SCOPED_TRACE(c->GetName(name));
    if (!c->IsDigital()) continue;
    // References are one-based and 0 means none, so a value equal to the count is the last record
    // and still valid.
    EXPECT_LE(c->GetContactIndex(), plug->GetContactCount());
    EXPECT_LE(c->GetScanListIndex(), plug->ScanLists().GetCount());
    EXPECT_LE(c->GetGroupListIndex(), plug->GroupLists().GetCount());
    EXPECT_LE(c->GetEmergencySystemIndex(), plug->EmergencySystems().GetCount());
  }
}

}  // namespace
