#pragma once

#include "pluginterfaces/base/ftypes.h"

// Description records that a plug-in hands to the AAX wrapper.

// One meter of the plug-in; a table of them ends with a record whose name is null.
struct AAX_Meter_Desc
{
    const char* mName;
    Steinberg::int32 mID;
    Steinberg::int32 mOrientation;
    Steinberg::int32 mType;
};

// MIDI ports and auxiliary outputs of a plug-in record; none of the products has any.
struct AAX_MIDI_Desc;
struct AAX_Aux_Desc;

// One channel configuration of the plug-in. A table of them ends with a record whose effect
// identifier is null.
struct AAX_Plugin_Desc
{
    const char* mEffectID;
    const char* mName;
    Steinberg::uint32 mPlugInIDNative;
    Steinberg::uint32 mPlugInIDAudioSuite;
    Steinberg::int32 mInputChannels;
    Steinberg::int32 mOutputChannels;
    Steinberg::int32 mSideChainInputChannels;
    const AAX_MIDI_Desc* mMIDIports;
    const AAX_Aux_Desc* mAuxOutputChannels;
    const AAX_Meter_Desc* mMeters;
    Steinberg::int32 mLatency;
};

// The whole plug-in as the AAX wrapper describes it to the host.
struct AAX_Effect_Desc
{
    const char* mManufacturer;
    const char* mProduct;
    Steinberg::int32 mManufacturerID;
    Steinberg::int32 mProductID;
    const char* mCategory;
    char mVST3PluginID[16];
    Steinberg::int32 mVersion;
    const char* mPageFile;
    const AAX_Plugin_Desc* mPluginDesc;
};

// Supplied by the plug-in: its description, or null when it cannot describe itself.
AAX_Effect_Desc* AAXWrapper_GetDescription();
