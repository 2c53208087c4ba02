// Writes the seed corpus of the codeplug fuzzer: the sample codeplug, the same with bytes after
// the image, a codeplug with every table full, an empty one and a cut one.
#include <fstream>
#include <sstream>
#include <string>

#include "codeplug/codeplug.h"
#include "tools/rdt_builder.h"

namespace {

bool Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out.good();
}

// Fills each list up to the codeplug's own limit, and gives the channels references that vary with
// i, so that the lookups meet many different indexes.
rdt::Description FullTables() {
  rdt::Description d;
  d.radioName = "Full Tables";
  d.radioId = 16777215;
  for (int i = 0; i < CCodeplug::kMaxContacts; ++i) {
    // The type byte cycles through 0xC1, 0xC2 and 0xC3; contact 4 gets 0xC1 + 1 = 0xC2.
    d.contacts.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(0xC1 + i % 3),
                          "Contact " + std::to_string(i)});
  }
  for (int i = 0; i < CCodeplug::kMaxChannels; ++i) {
    rdt::Channel c;
    c.name = "Channel " + std::to_string(i);
    // Modes 1 and 2 alternate, so the channels with an odd i are the digital ones.
    c.mode = 1 + i % 2;
    // References count from 1, and the fuzzer subtracts 1 before its lookup: channel 0 names
    // contact 0.
    c.contactIndex = static_cast<std::uint16_t>(i + 1);
    // Runs from 0 to 250 and starts again, where 0 names no list: channels 0 and 251 have none,
    // channel 250 names the list at position 249.
    c.scanIndex = static_cast<std::uint8_t>(i % 251);
    c.groupIndex = static_cast<std::uint8_t>(i % 251);
    c.emergencyIndex = static_cast<std::uint8_t>(i % 33);
    // The shift binds tighter than the |, so only the top two bits change: 0x0885, 0x4885, 0x8885,
    // 0xC885, then again from the start.
    c.rxTone = static_cast<std::uint16_t>(0x0885 | (i % 4) << 14);
    d.channels.push_back(c);
  }
  for (int i = 0; i < CCodeplug::kMaxScanLists; ++i) d.scanLists.push_back("S" + std::to_string(i));
  for (int i = 0; i < CCodeplug::kMaxGroupLists; ++i)
    d.groupLists.push_back("G" + std::to_string(i));
  for (int i = 0; i < CCodeplug::kMaxNamed64; ++i) d.named64s.push_back("N" + std::to_string(i));
  for (int i = 0; i < CCodeplug::kMaxEmergencySystems; ++i) {
    d.emergencySystems.push_back("E" + std::to_string(i));
  }
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means a wrong number of arguments; 1 means that the sample could not be read or
  // parsed, or that a seed was not saved.
  if (argc != 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  rdt::Description sample;
  std::string error;
  if (!in || !rdt::ParseDescription(text.str(), &sample, &error)) return 1;
  std::string dir = argv[2];
  std::vector<std::uint8_t> image = rdt::BuildImage(sample);
  std::vector<std::uint8_t> longer = image;
  longer.insert(longer.end(), 512, 0xA5);
  // The image must hold at least 4096 bytes, or this range would run past its end.
  std::vector<std::uint8_t> cut(image.begin(), image.begin() + 4096);
  // The first Save that fails stops the chain, and the seeds after it are not written. The target
  // folder must already exist, since ofstream creates files but no folders.
  bool ok = Save(dir + "/sample.rdt", image) && Save(dir + "/sample-longer.rdt", longer) &&
            Save(dir + "/full.rdt", rdt::BuildImage(FullTables())) &&
            Save(dir + "/empty.rdt", rdt::BuildImage(rdt::Description{})) &&
            Save(dir + "/cut.rdt", cut);
  return ok ? 0 : 1;
}
