#pragma once

#include "sdk/vst2/AEffect.h"

#include "pluginterfaces/base/ftypes.h"

#include <string>

namespace TarnLib {

// The distributor's reverse-domain prefix of AAX effect identifiers.
extern const char* const kAaxEffectIdPrefix;

// VST 2.4 speaker-arrangement types indexed by channel count, 0 to 6.
extern const VstInt32 kSpeakerArrangementByChannels[7];

// A four-character AAX plug-in identifier from an effect identifier: four letters of the base-32
// alphabet chosen by the low 20 bits of the folded fnv1a32 hash.
Steinberg::uint32 makeAaxPluginId(const std::string& text);

// The host callback of the probe instance: 2400 to audioMasterVersion, 0 to everything else.
VstIntPtr aaxProbeHostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

} // namespace TarnLib
