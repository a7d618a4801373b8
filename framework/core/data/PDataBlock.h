// A persisted singleton record, one file per block type named by its full type name
// ("PFramework.PDataSettings"). Loaded on first access; saved on pause, quit and scene change and
// deleted on clear-data, always together with the other loaded blocks as one commit of the save
// set (SaveSet.h), so the files never hold half a save. No game code saves explicitly.
//
//   class PDataSettings : public PDataBlock<PDataSettings> { ... void Init() override; };
//   RQ_RECORD(PFramework::PDataSettings, void)   // the registered name is the file name
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/data/DataHelper.h"
#include "framework/core/data/SaveSet.h"

namespace PFramework {

template <class T>
class PDataBlock {
public:
    PDataBlock(const PDataBlock&) = delete;
    PDataBlock& operator=(const PDataBlock&) = delete;
    virtual ~PDataBlock() = default;

    // Loads the block (or makes a fresh one when there is no readable file) and runs Init().
    // The first load in a process finishes a save that a crash interrupted before reading.
    [[nodiscard]] static T& Instance() {
        if (!instance_) {
            JoinSet();
            std::unique_ptr<T> loaded = DataHelper::FromDocument<T>(SaveSet::Read(FileName()));
            instance_ = loaded ? loaded.release() : new T();
            // Set before Init() so that Init() may use the block's static accessors.
            instance_->Init();
        }
        return *instance_;
    }
    [[nodiscard]] static bool IsLoaded() { return instance_ != nullptr; }
    [[nodiscard]] static std::string FileName() {
        const rq::TypeInfo* t = rq::TypeRegistry::Get().Of<T>();
        return t ? t->name : std::string();
    }

    // Writes the current instance, which need not be this object, as a commit of its own. False
    // when nothing is loaded or the write failed (logged once per run of failures; the old file stays).
    bool Save() { return SaveCurrent(); }
    static bool SaveCurrent() { return instance_ && SaveSet::Save(FileName()); }

    // Forgets the instance and deletes the file. The forgotten block stays alive: anyone still
    // holding one of its PData holders keeps a valid one.
    static void Delete() {
        JoinSet();
        (void)SaveSet::Remove(FileName());
    }

    // Makes sure the save set saves on the lifecycle notifications. A derived block calls this
    // first, then fills empty fields.
    virtual void Init() { SaveSet::Listen(); }

protected:
    PDataBlock() = default;

private:
    static void JoinSet() { SaveSet::Join({FileName(), rq::TypeRegistry::Get().Of<T>(), &Current, &Forget}); }
    static const void* Current() { return instance_; }
    static void Forget() {
        if (!instance_) return;
        Retired().push_back(instance_);
        instance_ = nullptr;
    }
    static std::vector<T*>& Retired() {
        static auto* list = new std::vector<T*>();
        return *list;
    }

    // Never freed: the hubs may still raise while statics are torn down at exit, and the order
    // of that teardown across libraries is unspecified.
    static inline T* instance_ = nullptr;
};

}  // namespace PFramework
