#include "game/data/SaveDump.h"

#include <memory>

#include "engine/core/Files.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "game/data/DataMain.h"

namespace Game {

namespace {

using PFramework::DataHelper;

template <class T>
void DumpBlock(rq::Json& doc, std::ostream& err) {
    const std::string name = T::FileName();
    std::unique_ptr<T> block = DataHelper::Load<T>(name);
    if (!block) {
        err << name << ": " << (DataHelper::Exists(name) ? "unreadable save file" : "no save file")
            << " in " << rq::Files::DataDir() << "; showing the defaults it would load\n";
        block = std::make_unique<T>();
    }
    // Fills the gaps exactly as a load in the game does; the block unsubscribes when it goes.
    block->Init();
    doc[name] = DataHelper::ToJson(rq::TypeRegistry::Get().Of<T>(), block.get());
}

}  // namespace

int DumpSaves(std::ostream& out, std::ostream& err) {
    rq::Json doc = rq::Json::object();
    DumpBlock<PFramework::PDataSettings>(doc, err);
    DumpBlock<PFramework::PDataResource>(doc, err);
    DumpBlock<DataMain>(doc, err);
    // A hostile file may hold strings that are not UTF-8; print them mended rather than fail.
    out << doc.dump(2, ' ', false, rq::Json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace Game
