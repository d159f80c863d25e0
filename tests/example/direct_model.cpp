// The equaliser example written straight from its equations, as a yardstick for eqdemo's numbers
// and speed. Usage: direct_model SAMPLES [SEED]

#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>

namespace {

using Complex = std::complex<double>;

int draw() {
    return std::rand() % 32768;
}

Complex drawNoise() {
    const double u1 = (draw() + 1e-199) * 3.051850947599719e-05;
    const double u2 = (draw() + 1e-199) * 3.051850947599719e-05;
    const double r = std::sqrt(-2.0 * std::log(u1));
    return {r * std::cos(6.283185307179586 * u2), r * std::sin(6.283185307179586 * u2)};
}

/// Element k of a delay line is the signal k samples ago.
template <std::size_t length>
void shiftIn(std::array<Complex, length>& line, Complex value) {
    for (std::size_t k = length - 1; k > 0; --k)
        line[k] = line[k - 1];
    line[0] = value;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2)
        std::srand(std::atoi(argv[2]));
    std::FILE* mse = std::fopen("MSE.SIG", "w");
    std::FILE* zin = std::fopen("ZIN.SIG", "w");
    std::FILE* zout = std::fopen("ZOUT.SIG", "w");
    if (argc < 2 || !mse || !zin || !zout)
        return EXIT_FAILURE;

    std::array<Complex, 5> s{};
    std::array<Complex, 6> x{};
    std::array<double, 6> w{1.0};
    double m = 0.0;
    int word = 0;

    for (long n = 0, samples = std::atol(argv[1]); n < samples; ++n) {
        word = n % 3 == 0 ? draw() : word / 16;
        shiftIn(s, {word % 4 - 1.5, word / 4 % 4 - 1.5});
        const double g = n < 7000 ? -1.0 : n <= 15000 ? 0.0 : 1.0;
        shiftIn(x, s[0] + 0.1 * s[1] + 0.2 * g * s[2] + -0.02 * g * s[3] + 0.05 * s[4] +
                       0.06 * drawNoise());

        Complex y;
        for (std::size_t k = 0; k < w.size(); ++k)
            y += w[k] * x[k];
        const Complex e = Complex(std::floor(y.real()) + 0.5, std::floor(y.imag()) + 0.5) - y;
        for (std::size_t k = 0; k < w.size(); ++k)
            w[k] += 0.001 * e.real() * x[k].real();

        const double a = std::sqrt(e.real() * e.real() + e.imag() * e.imag());
        m = a * a + 0.997 * (m - a * a);

        std::fprintf(mse, "%+le\n", m);
        std::fprintf(zin, "%+le %+le\n", x[0].real(), x[0].imag());
        std::fprintf(zout, "%+le %+le\n", y.real(), y.imag());
    }
    return EXIT_SUCCESS;
}
