// The files of the memory system (the web build): named byte arrays that stand in for the disk.
// A front end puts an input there and takes the published outputs from there; the core reaches
// them only through input_file.h and output_file.h, as it reaches a disk elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The file at path, or null when there is none.
const std::vector<std::uint8_t>* FindMemoryFile(const std::string& path);

// Puts bytes at path, replacing any file there.
void StoreMemoryFile(const std::string& path, std::vector<std::uint8_t> bytes);

// Removes the file at path, if any.
void RemoveMemoryFile(const std::string& path);

// Removes every file, so that a new run starts from an empty disk.
void RemoveAllMemoryFiles();
