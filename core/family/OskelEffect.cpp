/*
 * Keeps the live parameters and four banks of copies in step, and saves, restores and undoes both
 * together. A new value goes to the base class first, then into the selected bank, and last to the
 * product through mapParameter; 'Bank' and 'Prog' branch off to a bank switch or a program load
 * instead of the mirroring. Undo entries and factory programs are ordinary state streams, so they
 * pass through the same chunk readers as a saved project. The flags switchingBank and loadingState
 * keep these paths from setting each other off.
 */
#include "core/family/OskelEffect.h"

#include "core/effect/StreamWords.h"
#include "core/family/OskelPatch.h"
#include "core/parameters/ParameterBuilders.h"

#include "pluginterfaces/base/ibstream.h"
#include "pluginterfaces/base/ustring.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnLib {

// Entries are added but not removed here: terminate() clears only the banks, so copied values
// outlive the instance they came from.
ParameterContainer kParameterClipboard;

namespace {
constexpr uint32 kChunkMagic = 'OsCk';
constexpr uint32 kChunkVersion = 1;
constexpr int32 kNotSnapshotFlags =
    ParameterInfo::kIsReadOnly | ParameterInfo::kIsProgramChange | ParameterInfo::kIsBypass;

// The parameter at `index` of a container, or null past its end.
Parameter* parameterAt(const ParameterContainer& container, int32 index)
{
    return index < container.getParameterCount() ? container.getParameterByIndex(index) : nullptr;
}

// The program name shown for record `index`: its number from 1 and the record's name.
std::string programName(int32 index, const OskelPatch& patch)
{
    // Room for the number, a blank and a full 32-byte name; index 0 with the name "Init" gives "01
    // Init".
    char text[48];
    // A name that fills all 32 bytes has no terminating NUL, so its length is bounded by the
    // field.
    const std::string name(patch.name, strnlen(patch.name, sizeof(patch.name)));
    std::snprintf(text, sizeof(text), "%02d %s", int(index + 1), name.c_str());
    return text;
}
} // namespace

OskelEffect::OskelEffect(const OskelPatch* const* presets) : TarnEffect(nullptr), factoryPresets(presets)
{
    int32 count = 0;
    if (presets) {
        while (presets[count])
            ++count;
    }
    setProgramCount(count);
}

OskelEffect::~OskelEffect() = default;

//---life cycle

tresult PLUGIN_API OskelEffect::initialize(FUnknown* context)
{
    const tresult result = TarnEffect::initialize(context);
    if (result != kResultOk)
        return result;
    // Other wrappers get no programs: the zero count also keeps followBanks() from reaching
    // loadProgram(), which would read the null list.
    if (getWrapperType() != kVst2) {
        factoryPresets = nullptr;
        setProgramCount(0);
    } else if (factoryPresets && getProgramCount() >= 2 && getUnitCount() == 0) {
        addFactoryPrograms();
    }
    addBankParameter();
    addParameters();
    addMeters();
    return kResultOk;
}

void OskelEffect::addFactoryPrograms()
{
    addUnit(new Unit(STR16("Root"), kRootUnitId, kNoParentUnitId, kProgramId));
    auto* programs = new ProgramList(STR16("Prog"), kProgramId, kRootUnitId);
    addProgramList(programs);
    for (int32 k = 0; k < getProgramCount(); ++k)
        programs->addProgram(UString128(programName(k, *factoryPresets[k]).c_str()));
    // The program list builds its selector from the names added so far, so this call has to follow
    // the loop.
    Parameter* selector = programs->getParameter();
    // The program-change flag stays set, and that is what keeps the selector out of the banks.
    selector->getInfo().flags &= ~ParameterInfo::kCanAutomate;
    parameters.addParameter(selector);
}

void OskelEffect::addBankParameter()
{
    parameters.addParameter(
        makeListParameter(STR16("Bank"), kBankId, {STR16("A"), STR16("B"), STR16("C"), STR16("D")}));
}

tresult PLUGIN_API OskelEffect::terminate()
{
    const tresult result = TarnEffect::terminate();
    if (result != kResultOk)
        return result;
    // Emptied so that a later initialize() registers its copies afresh instead of adding them
    // behind the old ones.
    for (ParameterContainer& bank : snapshotBanks)
        bank.removeAll();
    undoIndex = 0;
    undoHistory.clear();
    return result;
}

//---parameters

bool OskelEffect::isSnapshotParameter(const ParameterInfo& info)
{
    // 'Bank' must stay outside the banks: switching to one would otherwise overwrite the new
    // selection with the copy stored there.
    return (info.flags & kNotSnapshotFlags) == 0 && info.id != kBankId;
}

void OskelEffect::addParameter(Parameter* parameter)
{
    if (!parameter)
        return;
    const ParameterInfo info = parameter->getInfo();
    parameters.addParameter(parameter);
    if (!isSnapshotParameter(info))
        return;
    // Each bank makes its own parameter from the info, starting at the default value. All banks
    // are filled in the same order, so one index means the same parameter in each of them.
    for (ParameterContainer& bank : snapshotBanks)
        bank.addParameter(info);
    // The buffer is shared, so a further instance with the same identifiers finds them present and
    // adds nothing.
    if (!kParameterClipboard.getParameter(info.id))
        kParameterClipboard.addParameter(info);
}

int32 OskelEffect::currentBank()
{
    Parameter* bank = getParameterObject(kBankId);
    if (!bank)
        return -1;
    // The result indexes snapshotBanks directly, so the 'Bank' list must have exactly kBankCount
    // entries.
    return static_cast<int32>(bank->toPlain(bank->getNormalized()));
}

Parameter* OskelEffect::bankCopy(int32 bank, ParamID id) const
{
    return snapshotBanks[bank].getParameter(id);
}

const ParameterContainer* OskelEffect::selectedBank()
{
    const int32 bank = currentBank();
    return bank < 0 ? nullptr : &snapshotBanks[bank];
}

ParamValue PLUGIN_API OskelEffect::getParamNormalized(ParamID id)
{
    const ParamValue live = TarnEffect::getParamNormalized(id);
    const int32 bank = currentBank();
    if (bank < 0 || id == kBankId)
        return live;
    // Parameters without a copy, such as read-only ones and the bypass, fall through to the live
    // value.
    const Parameter* copy = bankCopy(bank, id);
    return copy ? bankValue(*copy) : live;
}

// A stepped copy holds any value a state chunk gave it and counts as its step: the step is what
// is reported and saved, so that a saved state loads and saves again to the same bytes.
ParamValue OskelEffect::bankValue(const Parameter& copy)
{
    // A step count of 0 marks a continuous parameter, whose value is returned as stored.
    const int32 steps = copy.getInfo().stepCount;
    return steps > 0 ? quantize(copy.getNormalized(), steps) : copy.getNormalized();
}

tresult PLUGIN_API OskelEffect::setParamNormalized(ParamID id, ParamValue value)
{
    // Read before the store, because followBanks() compares it with the new value to tell a real
    // program change from a repeated one.
    const ParamValue old = getParamNormalized(id);
    const tresult result = TarnEffect::setParamNormalized(id, value);
    if (result != kResultOk)
        return result;
    // During a switch the values come out of the bank itself, so neither mirroring nor another
    // switch may start.
    if (!switchingBank)
        followBanks(id, value, old);
    // Runs after the mirroring, because getParamNormalized() answers from the bank copy and would
    // still give the old value before it.
    mapParameter(id);
    return result;
}

void OskelEffect::followBanks(ParamID id, ParamValue value, ParamValue old)
{
    const int32 bank = currentBank();
    if (bank < 0)
        return;
    if (id == kBankId)
        switchToBank(bank);
    else if (id == kProgramId) {
        // A 'Prog' value that arrives while a state loads must not replace that state with a
        // factory program. Not-a-number needs its own test, since it compares unequal to
        // everything and would pass as a change.
        if (getProgramCount() > 0 && !loadingState && value != old && !std::isnan(value))
            loadProgram(value);
    } else
        mirrorIntoBank(bank, id);
}

void OskelEffect::switchToBank(int32 bank)
{
    switchingBank = true;
    for (int32 i = 0; i < snapshotBanks[0].getParameterCount(); ++i) {
        Parameter* copy = parameterAt(snapshotBanks[bank], i);
        if (!copy)
            continue;
        const ParamID id = copy->getInfo().id;
        // The live parameter takes the bank's value as well, so that later mirroring of an
        // unchanged value (a resync) cannot copy a value of the previous bank into this one.
        if (Parameter* live = getParameterObject(id))
            live->setNormalized(copy->getNormalized());
        // With switchingBank set, this stores and maps the value without mirroring it back.
        setParamNormalized(id, copy->getNormalized());
    }
    refreshViews();
    switchingBank = false;
}

void OskelEffect::mirrorIntoBank(int32 bank, ParamID id)
{
    // Asks the base class for the live value; this class's own getter would return the very copy
    // being updated.
    if (Parameter* copy = bankCopy(bank, id))
        copy->setNormalized(TarnEffect::getParamNormalized(id));
}

// Without the second pass the bank entries read so far may differ from the applied values; the
// selected bank takes the applied values again, so that what is shown is what is heard.
void OskelEffect::mirrorLiveValues()
{
    const int32 bank = currentBank();
    if (bank < 0)
        return;
    for (int32 i = 0; i < snapshotBanks[bank].getParameterCount(); ++i)
        if (const Parameter* copy = parameterAt(snapshotBanks[bank], i))
            mirrorIntoBank(bank, copy->getInfo().id);
}

void OskelEffect::loadProgram(ParamValue value)
{
    // Values outside 0..1 pick the first or last program rather than a record outside the list.
    const int32 count = getProgramCount();
    // With 8 programs, 0.5 picks index 4, while 1.0 gives 8 and is cut to 7. The caller has made
    // sure that there is at least one program.
    const int32 index = std::min(static_cast<int32>(count * std::clamp(value, 0.0, 1.0)), count - 1);
    const OskelPatch* patch = factoryPresets[index];
    // The stream wraps the record's constant bytes in place instead of copying them, so nothing
    // may write to it.
    IPtr<MemoryStream> stream = owned(new MemoryStream(const_cast<uint8*>(patch->state()), patch->size()));
    static_cast<IComponent*>(this)->setState(stream);
    if (componentHandler)
        componentHandler->restartComponent(kParamValuesChanged);
}

void OskelEffect::resyncParameters()
{
    for (int32 i = 0; i < getParameterCount(); ++i) {
        ParameterInfo info {};
        if (getParameterInfo(i, info) != kResultOk)
            continue;
        // 'Bank' is left out because setting it, even to its present value, runs a whole bank
        // switch.
        if (info.id == kProgramId || info.id == kMasterBypassId || info.id == kBankId ||
            (info.flags & ParameterInfo::kIsReadOnly))
            continue;
        setParamNormalized(info.id, getParamNormalized(info.id));
    }
}

void OskelEffect::refreshViews()
{
    for (const IPtr<IEffectEditor>& view : getViews())
        view->effectParametersReloaded();
}

//---state

tresult PLUGIN_API OskelEffect::getState(IBStream* stream)
{
    const tresult result = TarnEffect::getState(stream);
    if (result != kResultOk)
        return result;
    return writeBanks(stream);
}

tresult OskelEffect::writeBanks(IBStream* stream)
{
    const int32 entries = snapshotBanks[0].getParameterCount();
    // Each parameter takes 32 bytes: an identifier and a single-precision value, 8 bytes together,
    // in each of four banks. Ten parameters give 16 + 320 = 336, and a different kBankCount would
    // need a different factor.
    if (writeChunkHeader(stream, kChunkMagic, kChunkVersion, uint32(16 + 32 * entries), uint32(entries)) != kResultOk)
        return kResultFalse;
    for (const ParameterContainer& bank : snapshotBanks) {
        for (int32 j = 0; j < entries; ++j) {
            const Parameter* copy = parameterAt(bank, j);
            if (!copy)
                continue;
            if (writeBigEndianWord(stream, copy->getInfo().id) != kResultOk ||
                writeBigEndianWord(stream, floatToBits(static_cast<float>(bankValue(*copy)))) != kResultOk)
                return kResultFalse;
        }
    }
    return kResultOk;
}

tresult OskelEffect::readSnapshotChunk(IBStream* stream)
{
    const tresult result = TarnEffect::setState(stream);
    if (result != kResultOk)
        return result;
    return readBanks(stream);
}

tresult OskelEffect::readBanks(IBStream* stream)
{
    // Entries are matched by identifier, not position, so unknown ones are passed over and copies
    // without an entry keep their value. Only the copies change here; bringing the live parameters
    // into line is left to the caller. When the stream ends early, the values read so far stay.
    int32 entries = 0;
    if (readChunkHeader(stream, kChunkMagic, entries) != kResultOk)
        return kResultFalse;
    for (int32 bank = 0; bank < kBankCount; ++bank) {
        for (int32 j = 0; j < entries; ++j) {
            uint32 id = 0;
            uint32 bits = 0;
            if (readBigEndianWord(stream, id) != kResultOk || readBigEndianWord(stream, bits) != kResultOk)
                return kResultFalse;
            // A value that is not a number is skipped like an unknown identifier: a bank switch
            // would carry it into the live parameter, which then ignores every later value.
            const float value = bitsToFloat(bits);
            Parameter* copy = bankCopy(bank, id);
            if (copy && !std::isnan(value))
                copy->setNormalized(positiveZero(value));
        }
    }
    return kResultOk;
}

tresult PLUGIN_API OskelEffect::setState(IBStream* stream)
{
    // Component and controller share this operation; hosts hand the controller side the empty
    // controller state of a saved project or preset, which holds nothing to restore.
    if (stream && isEmptyStream(stream))
        return kResultOk;
    loadingState = true;
    tresult result = TarnEffect::setState(stream);
    if (result == kResultOk) {
        result = readBanks(stream);
        if (result != kResultOk)
            mirrorLiveValues();
    }
    loadingState = false;
    if (result != kResultOk)
        return result;
    // The bank chunk has replaced copies without touching the live parameters, so the first chunk
    // is applied again with the loaded banks in place. The rewind goes to the very start of the
    // stream, where the state has to begin.
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    loadingState = true;
    result = TarnEffect::setState(stream);
    loadingState = false;
    if (result != kResultOk)
        return result;
    // The second pass ends behind the first chunk; this moves the position past the bank chunk
    // too.
    stream->seek(0, IBStream::kIBSeekEnd, nullptr);
    return kResultOk;
}

//---undo history

void OskelEffect::pushUndoState(bool advance)
{
    IPtr<MemoryStream> stream = owned(new MemoryStream());
    if (static_cast<IComponent*>(this)->getState(stream) == kResultFalse)
        return;
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    // At index 31 the increment reaches 32, so the index returns to 31 and the oldest entry is
    // dropped to make room.
    if (advance && ++undoIndex == kMaxUndoStates) {
        undoIndex = kMaxUndoStates - 1;
        undoHistory.erase(undoHistory.begin());
    }
    // Cuts off the entries that redo() could still have reached. Advancing from an empty history
    // leaves entry 0 null, which restoreUndoEntry() checks for.
    undoHistory.resize(undoIndex + 1);
    undoHistory[undoIndex] = stream;
}

void OskelEffect::undo()
{
    undoIndex = std::max(undoIndex - 1, 0);
    restoreUndoEntry();
}

void OskelEffect::redo()
{
    // Without entries, getUndoCount() - 1 would be -1 and end up as the index.
    if (undoHistory.empty())
        return;
    undoIndex = std::min(undoIndex + 1, getUndoCount() - 1);
    restoreUndoEntry();
}

void OskelEffect::restoreUndoEntry()
{
    if (undoHistory.empty() || !undoHistory[undoIndex])
        return;
    // The values as reported before the restore, to find out afterwards which ones the host must
    // be told of.
    std::vector<std::pair<ParamID, ParamValue>> before;
    for (int32 i = 0; i < getParameterCount(); ++i) {
        ParameterInfo info {};
        if (getParameterInfo(i, info) == kResultOk)
            before.emplace_back(info.id, getParamNormalized(info.id));
    }
    IPtr<MemoryStream> entry = undoHistory[undoIndex];
    readSnapshotChunk(entry);
    // Rewound so that a later undo or redo can read the same entry again.
    entry->seek(0, IBStream::kIBSeekSet, nullptr);
    // Saved values are single precision: a value the host set more precisely, or a step that
    // single precision cannot hold, is reported even when the restore left it as it was.
    for (const auto& [id, value] : before) {
        // For example, a continuous value set to 0.1 comes back as about 0.1000000015 and is
        // reported.
        const ParamValue now = getParamNormalized(id);
        if (static_cast<double>(static_cast<float>(now)) != value)
            reportEdit(id, now);
    }
    // The restore filled only the bank copies from the bank chunk; setting 'Bank' to its own value
    // runs switchToBank(), which carries them into the live parameters, maps them and refreshes
    // the views.
    setParamNormalized(kBankId, getParamNormalized(kBankId));
}

void OskelEffect::reportEdit(ParamID id, ParamValue value)
{
    beginEdit(id);
    performEdit(id, value);
    endEdit(id);
}

void OskelEffect::applyAsEdit(ParamID id, ParamValue value)
{
    beginEdit(id);
    // Stored, mirrored and mapped before the host is told, so that a host reading back finds the
    // new value.
    setParamNormalized(id, value);
    performEdit(id, value);
    endEdit(id);
}

//---reset, copy and paste

void OskelEffect::reset()
{
    // The pointer stays valid through the loop because 'Bank' is not among the copies, so the
    // selection cannot change. No undo entry is saved here, unlike in pasteSnapshot().
    const ParameterContainer* copies = selectedBank();
    if (!copies)
        return;
    for (int32 i = 0; i < copies->getParameterCount(); ++i) {
        const ParameterInfo& info = copies->getParameterByIndex(i)->getInfo();
        applyAsEdit(info.id, info.defaultNormalizedValue);
    }
    refreshViews();
}

void OskelEffect::copySnapshot()
{
    const ParameterContainer* copies = selectedBank();
    if (!copies)
        return;
    for (int32 i = 0; i < copies->getParameterCount(); ++i) {
        Parameter* copy = copies->getParameterByIndex(i);
        Parameter* buffered = parameterAt(kParameterClipboard, i);
        // The buffer keeps the order of the instance that filled it first, so an entry counts only
        // when position and identifier both match.
        if (buffered && buffered->getInfo().id == copy->getInfo().id)
            buffered->setNormalized(copy->getNormalized());
    }
}

void OskelEffect::pasteSnapshot()
{
    const ParameterContainer* copies = selectedBank();
    if (!copies)
        return;
    // Rewrites the current entry with the values before the paste. At index 3, entry 3 takes
    // these, and the later advancing call puts the result into entry 4, so one undo goes back to
    // before the paste.
    pushUndoState(false);
    for (int32 i = 0; i < copies->getParameterCount(); ++i) {
        const ParamID id = copies->getParameterByIndex(i)->getInfo().id;
        Parameter* buffered = parameterAt(kParameterClipboard, i);
        if (!buffered || buffered->getInfo().id != id)
            continue;
        // Until something has been copied, the buffer holds the defaults it was created with, and
        // pasting applies those.
        applyAsEdit(id, buffered->getNormalized());
    }
    pushUndoState(true);
    refreshViews();
}

} // namespace TarnLib
