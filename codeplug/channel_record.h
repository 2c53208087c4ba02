// One 64-byte channel of the codeplug; every field is decoded on request from the copied bytes.
#pragma once

#include <cstddef>
#include <cstdint>

class CChannelRecord {
 public:
  static constexpr std::size_t kSize = 64;

  CChannelRecord();
  virtual ~CChannelRecord();

  // Copies exactly kSize bytes from src; no validation.
  void CopyFrom(const std::uint8_t* src);
  // True when byte 0 is 0xFF or the first name unit is 0.
  bool IsEndMarker() const;
  bool IsDigital() const;
  // The name as 8-bit text into out (at least 17 bytes); returns out.
  char* GetName(char* out) const;
  // The name's true UTF-16 text into out (at least 17 units); returns out.
  char16_t* GetWName(char16_t* out) const;
  double GetRxFrequency() const;
  double GetTxFrequency() const;
  int GetRxTone() const;
  int GetTxTone() const;

  int IsWideBand() const;
  int IsAutoScanStart() const;
  int IsTightSquelch() const;
  int IsLoneWorker() const;
  int IsTalkAround() const;
  int IsRxOnly() const;
  int GetTimeSlot() const;
  int GetColorCode() const;
  int IsPrivateCallConfirmed() const;
  int IsDataCallConfirmed() const;
  int GetRxRefFrequency() const;
  int IsEmergencyAlarmAck() const;
  int GetTxRefFrequency() const;
  int IsReverseBurst() const;
  int GetTailRevertOption() const;
  int IsVox() const;
  int IsHighPower() const;
  int GetAdmitCriteria() const;
  int GetContactIndex() const;
  int GetTimeoutIndex() const;
  int GetRekeyTime() const;
  int GetEmergencySystemIndex() const;
  int GetScanListIndex() const;
  int GetGroupListIndex() const;

  // Eight BCD digits, most significant nibble first, as MHz (three digits before the point).
  static double DecodeBcdFrequency(std::uint32_t word);
  // '0'-'9' for nibbles 0-9, '0' for 10-15.
  static char BcdDigit(unsigned nibble);
  // The CTCSS or DCS text of a tone code into out (at least 6 bytes); returns out.
  static char* FormatTone(char* out, unsigned code);

 private:
  std::uint8_t m_data[kSize];
};
