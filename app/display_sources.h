#pragma once
// The live displays' sources in the engine. The parameter lists build the
// displays without the objects they watch; once the parameter set exists
// the front end gives them those objects: the curve display its phase
// rotator (refreshed from the current "Phase Rotator" settings at every
// poll), the hole fillers' spectrum readouts the display records the
// fillers write (a new block of measured frames moves the record's ring
// index), every meter and plot its block-statistics histories, the
// declipper's module plots its capture, the waveform displays their tap
// recorders, and the stereo image, hiss, pre-limiter, band-curve and RDS
// readouts their modules. The BS.412 statistics readouts have no source and
// never report.

namespace vantrel {

class ParameterSet;
class ProcessingEngine;

void bind_display_sources(ParameterSet& parameters, ProcessingEngine& engine);

}  // namespace vantrel
