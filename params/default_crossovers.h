#pragma once
// Default crossover frequencies of the three nine-band groups
// ("Multiband Compressor 3", "Multiband Compressor 5", "Zadozer Edovovuz 2"):
// the defaults of the centre frequencies (and of the RMS block sizes and
// limiter attack distortions that depend on them) follow the number of
// bands, from a built-in table or from the frequencies set by the user.

namespace vantrel {

class ParameterSet;

// One group: Zadozer Edovovuz with `zadozer_edovovuz`, else Multiband
// Compressor 5 with `second_set`, else Multiband Compressor 3; with
// `second_set` no block size is touched, Zadozer Edovovuz's included. With
// `use_table` the defaults come from the table and become the values (the
// centre frequencies keep theirs with `keep_frequencies`); without it only
// the defaults follow the current frequencies. A group whose band count is
// not registered is left alone.
void set_default_crossovers(ParameterSet& set, bool use_table, bool zadozer_edovovuz,
                            bool keep_frequencies, bool second_set);

// Multiband Compressor 3, then 5, then Zadozer Edovovuz.
void set_all_default_crossovers(ParameterSet& set, bool use_table);

}  // namespace vantrel
