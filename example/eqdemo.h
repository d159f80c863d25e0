// The user header: what the example's blocks need beyond the standard library.

#pragma once

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>

/// Pin and state variable types are single words, so the complex type needs a short name.
using Complex = std::complex<double>;

/// What the simulator returns once every block has terminated.
static int exitStatus = EXIT_SUCCESS;

/// The blocks work with 15-bit draws, however large the C library's RAND_MAX is.
constexpr int DRAW_MAX = 32767;

inline int drawRandom() {
    return std::rand() & DRAW_MAX;
}

/// A uniform value above 0 and at most 1. The tiny offset keeps its logarithm finite.
inline double drawUniform() {
    return (drawRandom() + 1e-199) * (1.0 / DRAW_MAX);
}

/// Turns two uniform values into two independent standard normal ones.
inline void boxMuller(double u1, double u2, double& first, double& second) {
    constexpr double TWO_PI = 6.283185307179586;
    const double radius = std::sqrt(-2.0 * std::log(u1));
    first = radius * std::cos(TWO_PI * u2);
    second = radius * std::sin(TWO_PI * u2);
}

/// Creates or empties the file, or ends the simulator. Messages name SINK_R for either sink.
inline FILE* openSignalFile(const char* name) {
    FILE* file = std::fopen(name, "w");
    if (!file) {
        std::fprintf(stderr, "error: SINK_R cannot open \"%s\" for write.\n", name);
        std::exit(EXIT_FAILURE);
    }
    return file;
}

/// A file that was not written whole fails the run, but the other sinks still close theirs.
inline void closeSignalFile(FILE* file, const char* name) {
    const bool writeFailed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || writeFailed) {
        std::fprintf(stderr, "error: SINK_R could not write all of \"%s\".\n", name);
        exitStatus = EXIT_FAILURE;
    }
}
