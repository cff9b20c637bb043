#pragma once

#include "core/effect/IEffectEditor.h"
#include "core/effect/ITarnEffect.h"
#include "core/effect/ParameterIds.h"
#include "core/platform/IHostEventLoop.h"
#include "sdk/presonus/ipslgainreduction.h"
#include "sdk/vst3/SingleComponentEffect.h"
#include "sdk/vst3/Timer.h"

#include "base/source/fobject.h"

#include <memory>
#include <set>
#include <string>

namespace TarnLib {

struct OskelPatch;

// The effect base of every product: component, audio processor and edit controller of one
// instance. It owns the buses, the master bypass, the "TnCk" state chunk, the processing frame
// around the product DSP, the 5 ms meter timer and the set of attached editors.
class TarnEffect : public Steinberg::Vst::SingleComponentEffect,
                   public Presonus::IGainReductionInfo,
                   public ITarnEffect,
                   public Steinberg::ITimerCallback
{
public:
    // `programs` is an optional null-terminated list of factory programs.
    explicit TarnEffect(const OskelPatch* const* programs = nullptr);
    ~TarnEffect() override;

    // Master bypass: the quantised 'MByp' value is above 0.5.
    bool isBypassed() const { return bypass; }
    // Sample rate and maximum block size of the last processing set-up.
    double getSampleRate() const { return processSetup.sampleRate; }
    Steinberg::int32 getMaxSamplesPerBlock() const { return processSetup.maxSamplesPerBlock; }
    // Host tempo in beats per minute; 120 until a block carries a valid tempo.
    double getTempo() const { return tempo; }
    // Allows up to 8 channels per bus.
    void setMultichannel(bool enabled) { multichannel = enabled; }
    // Number of factory programs offered as a program list (0 unless hosted by the VST2 wrapper).
    Steinberg::int32 getProgramCount() const { return programCount; }

    // Pushes every parameter value into the product DSP again.
    virtual void resyncParameters();
    // Whether the effect can run with these arrangements (first input and output are looked at).
    virtual bool acceptsBusArrangement(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                       Steinberg::Vst::SpeakerArrangement* outputs, Steinberg::int32 numOuts);

    //---IPluginBase
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API terminate() SMTG_OVERRIDE;

    //---IEditController
    Steinberg::Vst::ParamValue PLUGIN_API getParamNormalized(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                     Steinberg::Vst::ParamValue value) SMTG_OVERRIDE;
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) SMTG_OVERRIDE;
    // Text that is not a number is refused (kResultFalse, value unchanged) on every platform.
    Steinberg::tresult PLUGIN_API getParamValueByString(Steinberg::Vst::ParamID id, Steinberg::Vst::TChar* string,
                                                        Steinberg::Vst::ParamValue& valueNormalized) SMTG_OVERRIDE;

    //---IEditController2
    Steinberg::tresult PLUGIN_API setKnobMode(Steinberg::Vst::KnobMode mode) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API openHelp(Steinberg::TBool onlyCheck) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API openAboutBox(Steinberg::TBool onlyCheck) SMTG_OVERRIDE;

    //---EditController
    void editorAttached(Steinberg::Vst::EditorView* view) SMTG_OVERRIDE;
    void editorRemoved(Steinberg::Vst::EditorView* view) SMTG_OVERRIDE;

    //---IComponent
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* stream) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* stream) SMTG_OVERRIDE;

    //---IAudioProcessor
    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs,
                                                     Steinberg::int32 numIns,
                                                     Steinberg::Vst::SpeakerArrangement* outputs,
                                                     Steinberg::int32 numOuts) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) SMTG_OVERRIDE;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) SMTG_OVERRIDE;

    //---IGainReductionInfo
    double PLUGIN_API getGainReductionValueInDb() SMTG_OVERRIDE;

    //---ITarnEffect
    void PLUGIN_API onTimerTick() SMTG_OVERRIDE {}
    Steinberg::int32 PLUGIN_API getWrapperType() SMTG_OVERRIDE;
    void PLUGIN_API processFloat(Steinberg::Vst::ProcessData&, float**, float**, Steinberg::int32) SMTG_OVERRIDE {}
    void PLUGIN_API processDouble(Steinberg::Vst::ProcessData&, double**, double**, Steinberg::int32) SMTG_OVERRIDE {}
    bool PLUGIN_API isOffline() SMTG_OVERRIDE { return offline; }
    bool PLUGIN_API isSidechainActive() SMTG_OVERRIDE;

    //---ITimerCallback
    void onTimer(Steinberg::Timer* timer) SMTG_OVERRIDE;

    //---FUnknown and type tests
    OBJ_METHODS(TarnEffect, SingleComponentEffect)
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
    REFCOUNT_METHODS(SingleComponentEffect)

    // The text of the about box: product and version, host, format, buses, sample rate, block size.
    std::string aboutText();

    // The channel rule of the buses: as many inputs as outputs, or twice as many with a sidechain,
    // at most 2 outputs (8 when multichannel) and 2 inputs per output.
    static bool acceptsChannels(Steinberg::int32 in, Steinberg::int32 out, bool sidechain, bool multichannel);
    // Quantises a normalised value of a parameter with `stepCount` steps down to its step.
    static Steinberg::Vst::ParamValue quantize(Steinberg::Vst::ParamValue value, Steinberg::int32 stepCount);
    // 0 for -0, every other value as it is: the only zero a parameter holds.
    static Steinberg::Vst::ParamValue positiveZero(Steinberg::Vst::ParamValue value);

protected:
    // Sets the number of programs offered as a program list (the family layer owns its programs).
    void setProgramCount(Steinberg::int32 count) { programCount = count; }
    // The editors attached to the effect that take its updates.
    const std::set<Steinberg::IPtr<IEffectEditor>>& getViews() const { return views; }
    // The plain value of parameter `id` (0 when it does not exist).
    double plainValue(Steinberg::Vst::ParamID id);
    // Quantises `value` when parameter `id` exists and has steps.
    Steinberg::Vst::ParamValue quantizeFor(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);

private:
    void addMasterBypass();
    void notifyViews(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    void applyOfflineChanges(Steinberg::Vst::IParameterChanges* changes);
    bool processSilence(Steinberg::Vst::ProcessData& data);
    template <typename Sample>
    void processBlock(Steinberg::Vst::ProcessData& data);
    // The normalised 'Prog' value that a stored program index stands for.
    Steinberg::Vst::ParamValue programValue(Steinberg::int32 index) const;
    bool hostAnswers(const Steinberg::TUID iid);

    std::set<Steinberg::IPtr<IEffectEditor>> views;
    Steinberg::int32 programCount {0};
    bool offline {false};
    Steinberg::Timer* timer {nullptr};
    bool bypass {false};
    bool instrument {false};
    bool multichannel {false};
    double tempo {120.0};
    // The timers follow the host's event loop where the platform has one.
    std::unique_ptr<IHostEventLoop> hostEventLoop {createHostEventLoop()};
};

} // namespace TarnLib
