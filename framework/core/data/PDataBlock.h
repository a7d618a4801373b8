// A persisted singleton record, one file per block type named by its full type name
// ("PFramework.PDataSettings"). Loaded on first access, saved on pause, quit and scene change,
// deleted on clear-data. No game code saves explicitly.
//
//   class PDataSettings : public PDataBlock<PDataSettings> { ... void Init() override; };
//   RQ_RECORD(PFramework::PDataSettings, void)   // the registered name is the file name
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/data/DataHelper.h"

namespace PFramework {

template <class T>
class PDataBlock {
public:
    PDataBlock(const PDataBlock&) = delete;
    PDataBlock& operator=(const PDataBlock&) = delete;
    virtual ~PDataBlock() {
        if (subscribed_) Unsubscribe();
    }

    // Loads the block (or makes a fresh one when there is no readable file) and runs Init().
    [[nodiscard]] static T& Instance() {
        if (!instance_) {
            std::unique_ptr<T> loaded = DataHelper::Load<T>(FileName());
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

    // Writes the current instance, which need not be this object. A failure is logged once per
    // run of failures and never thrown, so the other blocks still save on the same notification.
    bool Save() { return SaveCurrent(); }
    static bool SaveCurrent() {
        if (!instance_) return false;
        bool ok = DataHelper::Save<T>(*instance_, FileName());
        if (!ok && !failureLogged_) rq::Log::Warning("Could not save " + FileName() + "; the previous save is kept");
        failureLogged_ = !ok;
        return ok;
    }

    // Forgets the instance and deletes the file. The forgotten block stops listening (so it no
    // longer saves) but stays alive: anyone still holding one of its PData holders keeps a valid one.
    static void Delete() {
        if (instance_) {
            instance_->Unsubscribe();
            Retired().push_back(instance_);
            instance_ = nullptr;
        }
        DataHelper::Delete(FileName());
    }

    // Subscribes the lifecycle handlers. A derived block calls this first, then fills empty fields.
    virtual void Init() { Subscribe(); }

protected:
    PDataBlock() = default;

private:
    void Subscribe() {
        Unsubscribe();  // Init() twice must not save twice
        PGameMaster::OnGamePaused.Add(this, &PDataBlock::HandlePaused);
        PGameMaster::OnGameQuit.Add(this, &PDataBlock::HandleSave);
        PGameMaster::OnSceneChanged.Add(this, &PDataBlock::HandleSave);
        PGameMaster::OnClearData.Add(this, &PDataBlock::HandleClearData);
        subscribed_ = true;
    }
    void Unsubscribe() {
        PGameMaster::OnGamePaused.Remove(this, &PDataBlock::HandlePaused);
        PGameMaster::OnGameQuit.Remove(this, &PDataBlock::HandleSave);
        PGameMaster::OnSceneChanged.Remove(this, &PDataBlock::HandleSave);
        PGameMaster::OnClearData.Remove(this, &PDataBlock::HandleClearData);
        subscribed_ = false;
    }
    void HandlePaused(bool paused) {
        if (paused) Save();
    }
    void HandleSave() { Save(); }
    void HandleClearData() { Delete(); }

    static std::vector<T*>& Retired() {
        static auto* list = new std::vector<T*>();
        return *list;
    }

    // Never freed: the hubs may still raise while statics are torn down at exit, and the order
    // of that teardown across libraries is unspecified.
    static inline T* instance_ = nullptr;
    static inline bool failureLogged_ = false;
    bool subscribed_ = false;
};

}  // namespace PFramework
