// Writes the benchmarks' points for the peer comparison: spline.txt and
// least_squares.txt in the given folder, one "x,y" line a point, each number
// with 17 significant digits so that it reads back as the same double.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_points.h"

namespace {

bool Write(const std::string& path, const std::vector<curvefit::BenchPoint>& points) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    for (const auto& p : points) std::fprintf(file, "%.17g,%.17g\n", p.x, p.y);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!Write(folder + "/spline.txt", curvefit::SplineBenchPoints()) ||
        !Write(folder + "/least_squares.txt", curvefit::LeastSquaresBenchPoints())) {
        std::perror("curvefit_bench_points");
        return 1;
    }
    return 0;
}
