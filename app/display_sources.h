#pragma once
// The live displays' sources in the engine. The parameter lists build the
// displays without the objects they watch; once the parameter set exists
// the front end gives them those objects: the curve display its phase
// rotator (refreshed from the current "Phase Rotator" settings at every
// poll), the hole fillers' spectrum readouts the display records the
// fillers write (a new block of measured frames moves the record's ring
// index), every meter and plot its block-statistics histories, the
// declipper's module plots its capture, the stereo image, hiss, pre-limiter and band-curve readouts
// what the door hands out of their modules (change bytes, read-only values
// and the chain's refreshes), and the RDS readout the encoder's texts. The
// BS.412 statistics readouts have no source and never report. (The
// waveform displays take their tap recorders from the interface settings
// record the lists are built on.)

namespace vantrel {

class ParameterSet;
class ProcessingEngine;

void bind_display_sources(ParameterSet& parameters, ProcessingEngine& engine);

}  // namespace vantrel
