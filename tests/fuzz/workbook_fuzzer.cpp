// libFuzzer target: arbitrary bytes as an RDT file through the whole conversion, in memory:
// LoadImage and LoadTables, then both workbooks filled and saved into memory as the documents the
// command line publishes. Any failure of the save is a finding: nothing but a fault can make a
// workbook of at most 1000 rows too large.
//
// The contact and channel tables are cut after kRows records: a row costs the same whatever its
// number, nothing in the path branches on rows beyond the second row block, and mutated inputs
// mostly hold full tables, which made the average run several times slower (the codeplug fuzzer
// decodes full tables, the unit tests export them).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/byte_sink.h"
#include "codeplug/codeplug.h"
#include "export/workbook_exports.h"

namespace {

// With the header, 33 rows: two row blocks, the second holding one row.
constexpr int kRows = 32;

// The input with end marks after kRows contacts and kRows channels, where it reaches that far.
std::vector<std::uint8_t>& CutTables(const std::uint8_t* data, std::size_t size) {
  static std::vector<std::uint8_t> bytes;
  bytes.assign(data, data + size);
  const std::size_t contact = CCodeplug::kContactTableOffset + kRows * CContactRecord::kSize;
  if (contact + 3 < size) bytes[contact + 3] = 0xC0;  // a contact of the end type
  const std::size_t channel = CCodeplug::kChannelTableOffset + kRows * CChannelRecord::kSize;
  if (channel < size) bytes[channel] = 0xFF;  // an erased channel slot
  return bytes;
}

// A saved document must be whole sectors and start with the compound document signature.
void CheckDocument(const ByteSink& document) {
  static constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (document.Size() < 1024 || document.Size() % 512 != 0) std::abort();
  for (int i = 0; i < 8; ++i) {
    if (document.Data()[i] != kSignature[i]) std::abort();
  }
}

// Fills and saves one workbook; false when there was nothing to fill.
bool Save(CCodeplug& plug, WorkbookFiller fill, ByteSink* document) {
  XlsWorkbook workbook;
  if (!fill(plug, &workbook)) return false;
  if (!workbook.SaveToSink(document)) std::abort();
  CheckDocument(*document);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CCodeplug plug;
  if (!plug.LoadImage(CutTables(data, size)) || !plug.LoadTables()) return 0;
  ByteSink contacts, channels;
  const bool hasContacts = Save(plug, FillContactsWorkbook, &contacts);
  if (hasContacts != (plug.GetContactCount() > 0)) std::abort();
  if (!Save(plug, FillChannelsWorkbook, &channels)) std::abort();
  return 0;
}
