// Workbook writer speed and memory: SaveToFile on the largest sheet the exporters make, on a
// full grid of integers and on a sheet of many distinct texts.
//
// Each benchmark reports the output bytes per second and the process's peak resident memory
// (peak_rss_mib). The peak is that of the whole process, so run one benchmark per process
// (--benchmark_filter) to read it for that benchmark alone; bench/compare.sh does.
//
// The allocator runs with the program's settings (os/allocator.h), as the writer runs in the
// program. With glibc's defaults the figures measured its heap trimming instead: whether the heap
// of one save is handed back before the next depends on where small blocks happen to lie, and
// moving one of them changed a fill and save by a fifth.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "os/allocator.h"
#include "xls/workbook.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for the files the benchmarks write, removed at the end.
class OutputFolder {
 public:
  OutputFolder() {
    std::string pattern = (fs::temp_directory_path() / "bench_xls_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~OutputFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

double PeakRssMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// (a) 1001 rows x 31 short texts, repeating within a column as an exported sheet does.
void FillContactsLike(XlsWorkbook* workbook) {
  workbook->CreateSheets(1);
  XlsWorksheet* sheet = workbook->SheetAt(0);
  for (int r = 0; r < 1001; ++r) {
    for (int c = 0; c < 31; ++c) {
      std::string text = "Col";
      text.append(std::to_string(c)).append(" ").append(std::to_string(r % 100));
      sheet->CellAt(r, c)->SetText(text.c_str());
    }
  }
}

// (b) 65536 rows x 256 integers: the largest grid a sheet can hold.
void FillIntegers(XlsWorkbook* workbook) {
  workbook->CreateSheets(1);
  XlsWorksheet* sheet = workbook->SheetAt(0);
  sheet->CellAt(65535, 255);  // the whole grid at once
  for (int r = 0; r < 65536; ++r) {
    for (int c = 0; c < 256; ++c) sheet->CellAt(r, c)->SetInt(r * 256 + c);
  }
}

// (c) 65536 rows x 20 short texts, every one distinct: 1310720 shared strings.
void FillDistinctTexts(XlsWorkbook* workbook) {
  workbook->CreateSheets(1);
  XlsWorksheet* sheet = workbook->SheetAt(0);
  for (int r = 0; r < 65536; ++r) {
    for (int c = 0; c < 20; ++c) {
      std::string text = "R";
      text.append(std::to_string(r)).append("C").append(std::to_string(c));
      sheet->CellAt(r, c)->SetText(text.c_str());
    }
  }
}

// (d) 65536 rows x 20 columns: distinct short texts in the even columns, integers in the odd ones.
void FillMixed(XlsWorkbook* workbook) {
  workbook->CreateSheets(1);
  XlsWorksheet* sheet = workbook->SheetAt(0);
  for (int r = 0; r < 65536; ++r) {
    for (int c = 0; c < 20; ++c) {
      if (c % 2 == 1) {
        sheet->CellAt(r, c)->SetInt(r * 20 + c);
        continue;
      }
      std::string text = "R";
      text.append(std::to_string(r)).append("C").append(std::to_string(c));
      sheet->CellAt(r, c)->SetText(text.c_str());
    }
  }
}

using Fill = void (*)(XlsWorkbook*);

// Times SaveToFile alone, on a workbook filled once.
void SaveOnly(benchmark::State& state, Fill fill) {
  OutputFolder folder;
  const std::string path = folder.File("out.xls");
  XlsWorkbook workbook;
  fill(&workbook);
  for (auto _ : state) {
    if (!workbook.SaveToFile(path.c_str())) state.SkipWithError("SaveToFile failed");
  }
  const auto size = static_cast<std::int64_t>(fs::file_size(path));
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["file_bytes"] = static_cast<double>(size);
  state.counters["peak_rss_mib"] = PeakRssMib();
}

// Times building the stream in memory alone: the writer's own work, without the file system.
void StreamOnly(benchmark::State& state, Fill fill) {
  XlsWorkbook workbook;
  fill(&workbook);
  std::vector<std::uint8_t> stream;
  for (auto _ : state) {
    if (!workbook.BuildStream(&stream)) state.SkipWithError("BuildStream failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
  state.counters["peak_rss_mib"] = PeakRssMib();
}

// Times filling the model alone.
void FillOnly(benchmark::State& state, Fill fill) {
  for (auto _ : state) {
    XlsWorkbook workbook;
    fill(&workbook);
  }
}

// Times filling a fresh workbook and saving it, as an exporter does.
void FillAndSave(benchmark::State& state, Fill fill) {
  OutputFolder folder;
  const std::string path = folder.File("out.xls");
  for (auto _ : state) {
    XlsWorkbook workbook;
    fill(&workbook);
    if (!workbook.SaveToFile(path.c_str())) state.SkipWithError("SaveToFile failed");
  }
  const auto size = static_cast<std::int64_t>(fs::file_size(path));
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["file_bytes"] = static_cast<double>(size);
  state.counters["peak_rss_mib"] = PeakRssMib();
}

BENCHMARK_CAPTURE(SaveOnly, ContactsSheet, FillContactsLike)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveOnly, Integers65536x256, FillIntegers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SaveOnly, DistinctTexts65536x20, FillDistinctTexts)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(StreamOnly, ContactsSheet, FillContactsLike)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StreamOnly, DistinctTexts65536x20, FillDistinctTexts)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(FillOnly, ContactsSheet, FillContactsLike)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillOnly, DistinctTexts65536x20, FillDistinctTexts)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(FillAndSave, ContactsSheet, FillContactsLike)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillAndSave, Integers65536x256, FillIntegers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FillAndSave, DistinctTexts65536x20, FillDistinctTexts)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_CAPTURE(FillAndSave, Mixed65536x20, FillMixed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv) {
  PrepareHeapForConversion();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
