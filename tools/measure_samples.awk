# Sample checks of one processed file against its input, for tools/measure.sh.
# Reads lines "inL inR|outL outR" (od -td2 of both files, pasted with '|';
# one side is empty once the shorter file has ended) and prints one line:
#   samples_in samples_out peak_in peak_out clicks_in clicks_out first_click_out
#   dropouts first_dropout longest_dropout_ms
# (peaks in dBFS, times in seconds, "-" where there is none).
#
# Click: a sample whose second difference (x[n] - 2 x[n-1] + x[n-2], what a
# straight line through the two samples before it misses by) is over `ratio`
# (18) times the RMS second difference of the 10 ms around it (itself and its
# two neighbours left out) and over `floor` (1024) 16-bit steps; flagged
# samples less than 10 ms apart, in either channel, count as one click.
# The recordings measured stay below 16 (a master hard clipped 12 dB
# over full scale reaches 15), the edges of a full-scale 200 Hz square 10; a
# single sample moved by 3000 steps in loud processed pop reaches 21, a jump
# where 300 samples went missing 48 to 92. Under loud white noise a click of
# that size is masked and not found.
#
# Dropout: a run of exact zeros in one output channel longer than 10 ms while
# the same input channel goes above -60 dBFS somewhere in the run (the
# `margin` samples at each end left out: the output is aligned to the input
# within a few hundred samples). A chain that produces NaN writes exact zeros,
# so NaN shows here too.
BEGIN {
    FS = "|"
    if (rate == "") rate = 44100
    if (ratio == "") ratio = 18
    if (floor == "") floor = 1024
    if (margin == "") margin = 256
    half = int(rate * 0.005)          # steps on each side of the centre
    width = 2 * half + 1
    merge = int(rate * 0.010)
    min_run = int(rate * 0.010)
    loud = 33                         # -60 dBFS in 16-bit steps
    ratio2 = ratio * ratio
    floor2 = floor * floor
    n_in = 0; n_out = 0
    for (c = 1; c <= 4; c++) {
        prev[c] = ""; sum[c] = 0; peak[c] = 0; clicks[c] = 0
    }
    last_flag[1] = last_flag[2] = -merge - 1
    first_click = "-"
    for (c = 3; c <= 4; c++) run_start[c] = -1
    cum[1] = 0; cum[2] = 0
    keep = margin + 2
    dropouts = 0; first_drop = "-"; longest = 0
}

# A step of channel c at sample n: the centre of the window, `half` samples
# back, is judged once its window is complete.
function step(c, n, x,    d, sq, slot, centre, local, side) {
    if (prev[c] == "") { prev[c] = x; prev2[c] = x }
    d = x - 2 * prev[c] + prev2[c]; prev2[c] = prev[c]; prev[c] = x
    sq = d * d
    slot = n % width
    sum[c] += sq - ring[c, slot]
    ring[c, slot] = sq
    if (n < width - 1) return
    centre = ring[c, (n - half) % width]
    if (centre <= floor2) return
    local = (sum[c] - centre - ring[c, (n - half - 1) % width] - ring[c, (n - half + 1) % width]) / (width - 3)
    if (centre > ratio2 * local) {
        side = c > 2 ? 2 : 1
        if (n - half - last_flag[side] > merge) {
            clicks[c]++
            if (c > 2 && (first_click == "-" || (n - half) / rate < first_click + 0))
                first_click = sprintf("%.3f", (n - half) / rate)
        }
        last_flag[side] = n - half
    }
}

# The zero run of output channel c ends before sample n. cum_at[i, k % keep]
# holds how many loud samples input channel i had before sample k, for the
# last `keep` samples; lo_cum[c] is that count at the run's start plus margin.
function end_run(c, n,    len, i) {
    len = n - run_start[c]
    i = c - 2
    if (len > min_run && len > 2 * margin && cum_at[i, (n - margin) % keep] > lo_cum[c]) {
        dropouts++
        if (first_drop == "-" || run_start[c] / rate < first_drop + 0) first_drop = sprintf("%.3f", run_start[c] / rate)
        if (len > longest) longest = len
    }
    run_start[c] = -1
}

{
    n = NR - 1
    for (i = 1; i <= 2; i++) cum_at[i, n % keep] = cum[i]
    if ($1 != "") {
        split($1, a, " ")
        for (c = 1; c <= 2; c++) {
            x = a[c] + 0
            step(c, n, x)
            if (x < 0) x = -x
            if (x > peak[c]) peak[c] = x
            if (x > loud) cum[c]++
        }
        n_in++
    }
    if ($2 != "") {
        split($2, b, " ")
        for (c = 3; c <= 4; c++) {
            x = b[c - 2] + 0
            step(c, n, x)
            if (x == 0) {
                if (run_start[c] < 0) run_start[c] = n
                if (n - run_start[c] == margin) lo_cum[c] = cum_at[c - 2, n % keep]
            }
            else if (run_start[c] >= 0) end_run(c, n)
            if (x < 0) x = -x
            if (x > peak[c]) peak[c] = x
        }
        n_out++
    }
}

function dbfs(v) { return v > 0 ? sprintf("%.2f", 20 * log(v / 32768) / log(10)) : "-inf" }

END {
    for (c = 3; c <= 4; c++) if (run_start[c] >= 0) end_run(c, n_out)
    pin = peak[1] > peak[2] ? peak[1] : peak[2]
    pout = peak[3] > peak[4] ? peak[3] : peak[4]
    printf "%d %d %s %s %d %d %s %d %s %.0f\n", n_in, n_out, dbfs(pin), dbfs(pout), clicks[1] + clicks[2],
        clicks[3] + clicks[4], first_click, dropouts, first_drop, longest * 1000 / rate
}
