// Runs the two probes in turn and prints the program's start-up time, picture
// decoding time and peak resident memory beside a bare Qt window's.
// Usage: startup_bench WINDOW_PROBE BARE_PROBE [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double shownMs = 0, decodeMs = 0, peakMb = 0;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Run runOnce(const char *program)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Run run;
    FILE *lines = fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, lines)) {
        if (std::string(line) == "shown\n")
            run.shownMs = now() - start;
        else
            std::sscanf(line, "decode %lf", &run.decodeMs);
    }
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.shownMs == 0) {
        std::fprintf(stderr, "%s did not run to its end\n", program);
        std::exit(1);
    }
    run.peakMb = usage.ru_maxrss / 1024.0;
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench WINDOW_PROBE BARE_PROBE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    if (runs < 1) {
        std::fprintf(stderr, "startup_bench: RUNS must be a whole number of at least 1\n");
        return 2;
    }
    std::vector<double> shown[2], decode[2], peak[2];
    runOnce(argv[1]); // warm the file cache for both
    runOnce(argv[2]);
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p) {
            const Run r = runOnce(argv[1 + p]);
            shown[p].push_back(r.shownMs);
            decode[p].push_back(r.decodeMs);
            peak[p].push_back(r.peakMb);
        }
    const double s0 = median(shown[0]), s1 = median(shown[1]);
    const double d0 = median(decode[0]), d1 = median(decode[1]);
    const double m0 = median(peak[0]), m1 = median(peak[1]);
    std::printf("medians of %d runs          physics-test  bare window  ratio\n", runs);
    std::printf("start-up until shown (ms)   %12.1f %12.1f  %5.2f  (aim: at most 1.25)\n", s0, s1, s0 / s1);
    std::printf("decoding pictures (ms)      %12.1f %12.1f  %5.2f  (39 pictures at box size; one at full size)\n",
                d0, d1, d0 / d1);
    // The window holds its 39 pictures decoded at box size (about 14 MB), so
    // that no click has to decode one: the aim leaves room for them.
    std::printf("peak resident memory (MB)   %12.1f %12.1f  %5.2f  (%+.1f MB; aim: at most +24 MB)\n", m0, m1,
                m0 / m1, m0 - m1);
    return 0;
}
