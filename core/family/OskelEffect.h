#pragma once

#include "core/effect/TarnEffect.h"
#include "core/entry/ProductContract.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/vstparameters.h"

#include <array>
#include <new>
#include <vector>

namespace TarnLib {

struct OskelPatch;

// The copy buffer that every instance of the module shares: one copy of each snapshot parameter,
// added by the first instance that registers it.
extern Steinberg::Vst::ParameterContainer kParameterClipboard;

// The family layer between the effect base and each product effect: factory programs (a program
// list under the VST2 wrapper), four snapshot banks A to D selected by 'Bank', the "OsCk" state
// chunk of the banks, the undo history, copy/paste between instances and reset.
class OskelEffect : public TarnEffect
{
public:
    static constexpr Steinberg::int32 kBankCount = 4;
    static constexpr Steinberg::int32 kMaxUndoStates = 32;

    // `presets` is the null-terminated factory-preset list, or null; by default the product's.
    explicit OskelEffect(const OskelPatch* const* presets = kFactoryPresets);
    ~OskelEffect() override;

    //---IPluginBase
    // Adds the factory programs and 'Bank', then the product's parameters and meters.
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API terminate() SMTG_OVERRIDE;

    //---IEditController
    // Snapshot parameters report the selected bank's copy; everything else the live value.
    Steinberg::Vst::ParamValue PLUGIN_API getParamNormalized(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    // Stores the live value and mirrors it into the selected bank; 'Bank' copies the selected bank
    // into the live parameters, 'Prog' loads a factory program.
    Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                     Steinberg::Vst::ParamValue value) SMTG_OVERRIDE;

    //---IComponent
    // Reads the "TnCk" chunk, the "OsCk" chunk, then the "TnCk" chunk once more.
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* stream) SMTG_OVERRIDE;
    // Writes the "TnCk" chunk followed by the "OsCk" chunk.
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* stream) SMTG_OVERRIDE;

    //---TarnEffect
    // Pushes every parameter into the product DSP again; never switches banks.
    void resyncParameters() SMTG_OVERRIDE;

    // Registers a product parameter (taking over the caller's reference); snapshot parameters
    // also get a copy in each bank and, once per process, in the copy buffer.
    virtual void addParameter(Steinberg::Vst::Parameter* parameter);
    // The selected bank, 0 (A) to 3 (D), or -1 while 'Bank' does not exist.
    virtual Steinberg::int32 currentBank();
    // Saves the current state into the undo history; `advance` moves to the next entry first.
    virtual void pushUndoState(bool advance);
    // Restores the previous saved state and reports every changed value to the host.
    virtual void undo();
    // Restores the next saved state and reports every changed value to the host.
    virtual void redo();
    // Sets every parameter of the selected bank to its default.
    virtual void reset();
    // Copies the selected bank's values into the shared copy buffer.
    virtual void copySnapshot();
    // Applies the copy buffer to the selected bank and the live parameters, as one undo step.
    virtual void pasteSnapshot();
    // Redraws every open family editor from the effect's values.
    virtual void refreshViews();

    // Reads a "TnCk" chunk and the "OsCk" chunk behind it (one pass, no rewind).
    Steinberg::tresult readSnapshotChunk(Steinberg::IBStream* stream);

    // The undo history: position and number of entries.
    Steinberg::int32 getUndoIndex() const { return undoIndex; }
    Steinberg::int32 getUndoCount() const { return static_cast<Steinberg::int32>(undoHistory.size()); }
    // Bank `bank`'s copies, in registration order.
    const Steinberg::Vst::ParameterContainer& getSnapshotBank(Steinberg::int32 bank) const
    {
        return snapshotBanks[bank];
    }
    // The factory presets offered as programs (null outside the VST2 wrapper after initialize).
    const OskelPatch* const* getFactoryPresets() const { return factoryPresets; }

protected:
    // Adds the product's parameters (through addParameter) once the family's own exist.
    virtual void addParameters() {}
    // Adds the product's read-only meters, which take part in neither the banks nor the copy buffer.
    virtual void addMeters() {}
    // Derives the product's processing quantities from parameter `id` once its value has been
    // stored (and mirrored or switched); the family layer itself maps nothing.
    virtual void mapParameter(Steinberg::Vst::ParamID) {}

private:
    // Whether a parameter with these flags and identifier gets bank copies.
    static bool isSnapshotParameter(const Steinberg::Vst::ParameterInfo& info);
    void addFactoryPrograms();
    void addBankParameter();
    // Mirrors a stored value into the selected bank, or switches banks or loads a program.
    void followBanks(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value, Steinberg::Vst::ParamValue old);
    void switchToBank(Steinberg::int32 bank);
    void loadProgram(Steinberg::Vst::ParamValue value);
    void mirrorIntoBank(Steinberg::int32 bank, Steinberg::Vst::ParamID id);
    // The value a bank copy stands for.
    static Steinberg::Vst::ParamValue bankValue(const Steinberg::Vst::Parameter& copy);
    // Mirrors every applied value into the selected bank.
    void mirrorLiveValues();
    Steinberg::Vst::Parameter* bankCopy(Steinberg::int32 bank, Steinberg::Vst::ParamID id) const;
    // The copies of the selected bank, or null while 'Bank' does not exist.
    const Steinberg::Vst::ParameterContainer* selectedBank();
    Steinberg::tresult writeBanks(Steinberg::IBStream* stream);
    Steinberg::tresult readBanks(Steinberg::IBStream* stream);
    void restoreUndoEntry();
    // Tells the host of a value that changed without an edit of its own.
    void reportEdit(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    // Sets a value as one edit that the host is told of.
    void applyAsEdit(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);

    bool switchingBank {false};
    std::array<Steinberg::Vst::ParameterContainer, kBankCount> snapshotBanks;
    Steinberg::int32 undoIndex {0};
    std::vector<Steinberg::IPtr<Steinberg::MemoryStream>> undoHistory;
    const OskelPatch* const* factoryPresets {nullptr};
    bool loadingState {false};
};

// The factory's creation function for a product effect: a new `Effect` with the product's factory
// presets, as its audio-processor face, or null.
template <typename Effect>
Steinberg::FUnknown* createEffect(void* /*context*/)
{
    Effect* effect = new (std::nothrow) Effect;
    return effect ? static_cast<Steinberg::Vst::IAudioProcessor*>(effect) : nullptr;
}

} // namespace TarnLib
