#include "game/data/SaveDump.h"

#include <memory>

#include "engine/core/Files.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "game/data/DataMain.h"

namespace Game {

namespace {

using PFramework::DataHelper;

using PFramework::SaveSet;

template <class T>
void DumpBlock(const PFramework::SaveJournal::Pending& pending, rq::Json& doc, std::ostream& err) {
    const std::string name = T::FileName();
    std::unique_ptr<T> block = DataHelper::FromDocument<T>(SaveSet::Read(pending, name));
    if (!block) {
        err << name << ": " << (SaveSet::Exists(pending, name) ? "unreadable save file" : "no save file")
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
    // A save cut short shows as the next start will finish it; the inspector itself writes nothing.
    const PFramework::SaveJournal::Pending pending = SaveSet::Peek();
    if (pending.state == PFramework::SaveJournal::State::Complete)
        err << PFramework::SaveJournal::kFileName << ": an interrupted save in " << rq::Files::DataDir()
            << "; showing it as the next start will finish it\n";
    if (pending.state == PFramework::SaveJournal::State::Broken)
        err << PFramework::SaveJournal::kFileName << ": an unreadable interrupted save in " << rq::Files::DataDir()
            << "; the next start discards it\n";
    DumpBlock<PFramework::PDataSettings>(pending, doc, err);
    DumpBlock<PFramework::PDataResource>(pending, doc, err);
    DumpBlock<DataMain>(pending, doc, err);
    // A hostile file may hold strings that are not UTF-8; print them mended rather than fail.
    out << doc.dump(2, ' ', false, rq::Json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace Game
