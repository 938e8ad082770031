// Bringing snapshot documents of older versions to the current layout, and resetting what older layouts did not
// store in the live tree before such a document is applied.
#pragma once

#include "ncl/Json.h"

#include <string>

/**
    Reads the version of a parsed snapshot document (readDocumentVersion), rewrites a document of version 10 or
    below step by step to the current layout, then removes the RTA settings from "ae_data" (every version). Only
    the document in memory changes. Returns the version, which the loader keeps for applyVersionResets.
*/
int upgradeSnapshotDocument(ncl::JsonVariant root);

/** What upgradeBusMatrixSends works on. */
enum class SendUpgradeTarget
{
    audioData, ///< the whole "ae_data" object
    bus,       ///< one bus object
    main       ///< one main object
};

/**
    Versions 1 and 2 kept the matrix sends of buses and mains under the keys of the first eight bus sends: moves
    them to "MX1" to "MX8" and clears the bus sends they occupied (a main loses them). Ends with
    upgradeInputPolarity on the same object.
*/
void upgradeBusMatrixSends(ncl::JsonVariant object, SendUpgradeTarget target);

/** Versions 1 to 3: every input of the groups "LCL" to "USR" gets "pol" false. */
void upgradeInputPolarity(ncl::JsonVariant audioData);

/** What upgradeChannelDelayAndMainLink works on. */
enum class DelayUpgradeTarget
{
    audioData, ///< the whole "ae_data" object
    channel,   ///< one channel object
    aux        ///< one aux object
};

/** Versions 4 and 5: the channel delay switch from its time, the aux processing off, "mainlink" as text. */
void upgradeChannelDelayAndMainLink(ncl::JsonVariant object, DelayUpgradeTarget target);

/** Versions up to 6: user signals and oscillators moved under the inputs, main-send taps, tag references. */
void upgradeSnapshotV6(ncl::JsonVariant root);
/** Versions up to 7: settings moved into the global sections; the old scope texts inverted. */
void upgradeSnapshotV7(ncl::JsonVariant root);
/** Versions up to 8: talkback per channel, matrix talkback off, output delays in their new form. */
void upgradeSnapshotV8(ncl::JsonVariant root);
/** Versions up to 9: channel tap width and filter slopes. */
void upgradeSnapshotV9(ncl::JsonVariant root);
/** Versions up to 10: the dynamics, gate and crossover models of every strip but the aux channels. */
void upgradeSnapshotV10(ncl::JsonVariant root);

/** Removes "rtasrc", "rtatap", "rtadecay" and "rtadet" from "cfg"."rta": these never travel in documents. */
void dropRtaSettings(ncl::JsonVariant audioData);

/** Renamed dynamics and gate models and the new crossover types of one strip object. */
void upgradeStripModels(ncl::JsonVariant strip);

/**
    The tag list in (items separated by ','; empty items skipped) with every item that is exactly the name of a
    DCA group ("#D<n>", unless mutegroupsOnly) or of a mute group ("#M<n>") of the document replaced by its
    reference; other items stay. Input and output are cut to 80 characters.
*/
std::string convertTagReferences(ncl::JsonVariant root, const char* in, bool mutegroupsOnly);

/**
    Before a document of an older version is applied: sets the parameters of the live audio-engine tree that its
    layout did not store to the values it implied, so that what the document holds overrides them. Nothing for a
    current version.
*/
void applyVersionResets(int version);
