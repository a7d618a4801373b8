// Save files from a hostile disk: whatever the decoder accepts and a block reads must survive being
// written and read back unchanged (decode, read into each block, write it out, encode, decode and
// read again: the same document). A difference, a refused own save or a crash is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Registration.h"
#include "framework/core/data/DataHelper.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "game/data/DataMain.h"

namespace {

using PFramework::DataHelper;

const std::vector<const rq::TypeInfo*>& Blocks() {
    static const std::vector<const rq::TypeInfo*> blocks = [] {
        std::vector<const rq::TypeInfo*> b = {rq::TypeRegistry::Get().Of<PFramework::PDataSettings>(),
                                              rq::TypeRegistry::Get().Of<PFramework::PDataResource>(),
                                              rq::TypeRegistry::Get().Of<Game::DataMain>()};
        for (const rq::TypeInfo* t : b)
            if (!t || !t->create || !t->destroy) {
                std::fputs("save_fuzzer: a save block type is not registered\n", stderr);
                std::abort();
            }
        return b;
    }();
    return blocks;
}

// A fresh, default block of `type`, as a load starts from.
class Record {
public:
    explicit Record(const rq::TypeInfo* type) : type_(type), self_(type->create()) {}
    ~Record() { type_->destroy(self_); }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    [[nodiscard]] void* get() const { return self_; }

private:
    const rq::TypeInfo* type_;
    void* self_;
};

[[noreturn]] void Finding(const char* what, const rq::TypeInfo* type, const rq::Json& first, const rq::Json* second) {
    auto text = [](const rq::Json& j) { return j.dump(1, ' ', false, rq::Json::error_handler_t::replace); };
    std::fprintf(stderr, "save_fuzzer: %s: %s\nwritten: %s\n", type->name.c_str(), what, text(first).c_str());
    if (second) std::fprintf(stderr, "read back: %s\n", text(*second).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rq::RegisterModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<rq::Json> doc = DataHelper::Decode(std::vector<uint8_t>(data, data + size));
    if (!doc) return 0;
    for (const rq::TypeInfo* type : Blocks()) {
        Record loaded(type);
        if (!DataHelper::ReadRecord(type, loaded.get(), *doc)) continue;
        const rq::Json written = DataHelper::ToJson(type, loaded.get());
        const std::vector<uint8_t> bytes = DataHelper::Encode(written);
        std::optional<rq::Json> reread = DataHelper::Decode(bytes);
        if (!reread) Finding("the save written from this input does not decode", type, written, nullptr);
        Record reloaded(type);
        if (!DataHelper::ReadRecord(type, reloaded.get(), *reread))
            Finding("the save written from this input is refused", type, written, &*reread);
        // Compared as encoded bytes: equal documents encode alike, and a NaN equals itself there.
        const rq::Json again = DataHelper::ToJson(type, reloaded.get());
        if (DataHelper::Encode(again) != bytes) Finding("the block changes on its way back", type, written, &again);
    }
    return 0;
}
