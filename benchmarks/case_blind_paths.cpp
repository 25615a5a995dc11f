// Creating and missing a file by a case-blind path: in an empty folder and in one of 50,000 files,
// side by side. The second may cost at most three times the first.
#include "platform/host/file.h"
#include "platform/host/path.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

class Folder {
public:
    explicit Folder(int files) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("brivant-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
        for (int i = 0; i < files; ++i)
            std::ofstream(path_ / ("Exec_" + std::to_string(i) + ".Sql"));
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    // The folder as a script writes it: backslashes, upper case.
    std::string windows() const {
        std::string text = path_.string();
        for (char& c : text)
            c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text + "\\";
    }

private:
    std::filesystem::path path_;
};

void createAndMiss(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    const std::string base = folder.windows();
    long long n = 0;
    for (auto _ : state) {
        const std::string name = base + "NEW_" + std::to_string(n++) + ".SQL";
        host::File created = host::File::create(name);
        benchmark::DoNotOptimize(created.isOpen());
        created.close();
        benchmark::DoNotOptimize(host::fileExists(base + "MISSING_" + std::to_string(n) + ".SQL"));
        state.PauseTiming();
        host::removeFile(name);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(createAndMiss)->Name("case_blind_create_and_miss/empty_folder")->Arg(0);
BENCHMARK(createAndMiss)->Name("case_blind_create_and_miss/50000_files")->Arg(50000);
