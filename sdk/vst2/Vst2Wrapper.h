#pragma once

#include "sdk/vst2/AudioEffectX.h"
#include "sdk/vst2/ParameterChangeQueue.h"
#include "sdk/vst3/Timer.h"

#include "public.sdk/source/common/memorystream.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivsthostapplication.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <string>
#include <utility>
#include <vector>

namespace Steinberg {
namespace Vst {

// When true, VST2 parameter names start with the path of their unit ("Unit.Sub.Name").
extern bool vst2WrapperFullParameterPath;

// A VST 2.4 effect around a VST3 single-component effect (component and controller in one
// object). It initialises the component with itself as host context (answering IHostApplication
// and IVst3ToVst2Wrapper) and component handler, offers the writable parameters except the bypass
// and program-change ones as VST2 parameters, the root unit's program list as VST2 programs and
// the states as one chunk. Parameter, program and bypass changes of the host are queued and
// handed to the controller by the wrapper's timer where the platform lets it tick (Windows), and
// handed over at once where it has none (Linux, whose VST2 hosts offer no run loop). Deleting the
// wrapper terminates the component and undoes one module start-up (DeinitModule).
class Vst2Wrapper : public AudioEffectX,
                    public IHostApplication,
                    public IComponentHandler,
                    public IVst3ToVst2Wrapper,
                    public ITimerCallback
{
public:
    // The wrapper around a new instance of class `vst3ComponentID` of `factory`, or null when the
    // instance cannot be created or initialised.
    static AudioEffect* create(IPluginFactory* factory, const TUID vst3ComponentID, VstInt32 vst2ID,
                               audioMasterCallback audioMaster);
    ~Vst2Wrapper() override;

    //---AudioEffect
    void suspend() override;
    void resume() override;
    void setSampleRate(float newSampleRate) override;
    void setBlockSize(VstInt32 newBlockSize) override;
    void setProgram(VstInt32 program) override;
    void getProgramName(char* name) override;
    // A 64-bit little-endian component-state size, the same for the controller state, then the
    // component state and the controller state. The data stays valid until the next call.
    VstInt32 getChunk(void** data, bool isPreset) override;
    VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override;
    void setParameter(VstInt32 index, float value) override;
    float getParameter(VstInt32 index) override;
    void getParameterLabel(VstInt32 index, char* label) override;
    void getParameterDisplay(VstInt32 index, char* text) override;
    void getParameterName(VstInt32 index, char* text) override;
    void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) override;
    void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) override;

    //---AudioEffectX
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
    bool canParameterBeAutomated(VstInt32 index) override;
    bool string2parameter(VstInt32 index, char* text) override;
    // Hands both layouts to the component's setBusArrangements as one input and one output
    // arrangement (so main and sidechain channels travel as one input).
    bool setSpeakerArrangement(VstSpeakerArrangement* input, VstSpeakerArrangement* output) override;
    bool getSpeakerArrangement(VstSpeakerArrangement** input, VstSpeakerArrangement** output) override;
    bool setBypass(bool on) override;
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    VstInt32 getVendorVersion() override { return vendorVersion; }
    VstPlugCategory getPlugCategory() override;
    VstInt32 canDo(char* text) override;
    VstInt32 getGetTailSize() override;
    bool setProcessPrecision(VstInt32 precision) override;
    VstInt32 startProcess() override;
    VstInt32 stopProcess() override;

    //---ITimerCallback: hands the queued changes to the controller (nothing without a timer)
    void onTimer(Timer* timer) override;

    //---IHostApplication
    tresult PLUGIN_API getName(String128 name) override;
    tresult PLUGIN_API createInstance(TUID cid, TUID iid, void** obj) override;

    //---IComponentHandler
    tresult PLUGIN_API beginEdit(ParamID id) override;
    tresult PLUGIN_API performEdit(ParamID id, ParamValue valueNormalized) override;
    tresult PLUGIN_API endEdit(ParamID id) override;
    tresult PLUGIN_API restartComponent(int32 flags) override;

    //---FUnknown: the wrapper's life time belongs to the VST2 host, so counting does nothing
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    struct ParameterEntry
    {
        ParamID id;
        int32 vst3Index;
    };

    Vst2Wrapper(IAudioProcessor* processor, IEditController* controller, audioMasterCallback audioMaster,
                VstInt32 vst2ID, IPluginFactory* factory);
    bool init();
    void readClassInfo(const TUID classId);
    bool setupProcessing();
    void setupParameters();
    void setupBuses();
    void setupPrograms();
    int32 countMainChannels(BusDirection direction);
    bool parameterInfo(VstInt32 index, ParameterInfo& info);
    VstInt32 vst2IndexOf(ParamID id) const;
    std::string unitPath(UnitID unit);
    // A host change of a parameter, the program or the bypass: queued for the timer when there is
    // one, else applied at once.
    void handOver(ParamID id, ParamValue value);
    template <typename Sample>
    void process(Sample** inputs, Sample** outputs, VstInt32 sampleFrames, int32 sampleSize);
    static void describeArrangement(SpeakerArrangement arrangement, VstSpeakerArrangement& target);

    IAudioProcessor* processor;
    IComponent* component {nullptr};
    IEditController* controller;
    IUnitInfo* unitInfo {nullptr};
    IPluginFactory* factory;
    bool componentInitialized {false};
    bool processing {false};
    int32 sampleSize {kSample32};
    int32 processMode {kRealtime};
    std::vector<ParameterEntry> vst2Parameters;
    ParamID bypassId;
    ParamID programId;
    int32 programIndex {-1};
    ProgramListID programListId {kNoProgramListId};
    ParameterChangeQueue pendingChanges;
    std::vector<std::pair<ParamID, ParamValue>> changesToApply;
    MemoryStream chunk;
    Timer* timer {nullptr};
    std::string name;
    std::string vendor;
    std::string subCategories;
    VstInt32 vendorVersion {0};
    VstSpeakerArrangement inputArrangement {};
    VstSpeakerArrangement outputArrangement {};
};

} // namespace Vst
} // namespace Steinberg
