// A seek in an indexed table of 1,000,000 records beside one in a table of 10,000: the tree adds a
// level or two, so the larger should cost at most a few times the smaller. The same for the key
// position (ORDKEYNO) of the record found, as a grid's scroll bar asks for it.
#include "platform/dbf/bind.h"
#include "platform/xbase/runtime.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace xb;

xb::Block codeKey(const Text&) {
    return Block::native([](Args) {
        Value v;
        runtime().workAreas->getField(runtime().workAreas->selected(), runtime().symbol("COD"), v);
        return v;
    });
}

std::string code(long long i) {
    char b[16];
    std::snprintf(b, sizeof b, "%09lld", (i * 7919) % 1000003);
    return b;
}

struct Table {
    Runtime rt;
    long long records;
    explicit Table(long long n)
        : records(n) {
        dbf::bindDbf(rt, &codeKey);
        auto dir = std::filesystem::temp_directory_path() / "brivant_bench_dbf";
        std::filesystem::create_directories(dir);
        std::string file = (dir / ("seek" + std::to_string(n) + ".dbf")).string();
        std::vector<Value> create{Value(file), Array{Array{Value("COD"), Value("C"), Value(9), Value(0)}}};
        rt.call("DBCREATE", Args(create));
        std::vector<Value> use{true, Value(), Value(file), Value(), false, false};
        rt.call("DBUSEAREA", Args(use));
        for (long long i = 0; i < n; ++i) {
            rt.call("DBAPPEND", {});
            rt.workAreas->putField(1, rt.symbol("COD"), Value(Text(code(i))));
        }
        std::vector<Value> index{Value(), Value("COD"), Value("COD"), Value(codeKey("COD"))};
        rt.call("ORDCREATE", Args(index));
    }
};

Table& table(long long records) {
    static std::map<long long, std::unique_ptr<Table>> tables;
    auto& t = tables[records];
    if (!t) t = std::make_unique<Table>(records);
    return *t;
}

void seek(benchmark::State& state, long long records, bool position) {
    Table& t = table(records);
    long long i = 0;
    for (auto _ : state) {
        std::vector<Value> key{Value(Text(code(i++ % records)))};
        benchmark::DoNotOptimize(t.rt.call("DBSEEK", Args(key)).logical());
        if (position) benchmark::DoNotOptimize(t.rt.call("ORDKEYNO", {}).integer());
    }
}

void Seek10k(benchmark::State& state) {
    seek(state, 10000, false);
}
void Seek1M(benchmark::State& state) {
    seek(state, 1000000, false);
}
void SeekAndKeyNo10k(benchmark::State& state) {
    seek(state, 10000, true);
}
void SeekAndKeyNo1M(benchmark::State& state) {
    seek(state, 1000000, true);
}

BENCHMARK(Seek10k);
BENCHMARK(Seek1M);
BENCHMARK(SeekAndKeyNo10k);
BENCHMARK(SeekAndKeyNo1M);

} // namespace
