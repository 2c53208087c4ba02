// The page module's C interface (see page_module.cpp), for the native build of the same module
// that the benchmark times against the wasm one.
#pragma once

#include <cstdint>

extern "C" {
std::uint8_t* VarnokInput(std::uint32_t size);
char* VarnokName(std::uint32_t size);
std::int32_t VarnokConvert(double file_size);
std::uint32_t VarnokPreview();
const char* VarnokText();
std::uint32_t VarnokTextSize();
const std::uint8_t* VarnokOutput(std::int32_t index);
std::uint32_t VarnokOutputSize(std::int32_t index);
}
