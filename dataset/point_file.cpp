#include "dataset/point_file.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/convert.h"

namespace curvefit {

namespace {

// PointCount as a usable number of rows of PointTable.
int StoredPointCount(const ComputationState& state) {
    return std::clamp<int>(state.PointCount, 0, kMaxPoints);
}

}  // namespace

void ClearGridForLoad(GridModel& grid) {
    grid.SetColCount(300);
    grid.SetRowCount(301);
    // Every cell := "", the header column and row too; at the cost of the
    // cells that held a text.
    grid.ClearCells();
}

LineList ReadPointLines(const std::string& fileName) {
    LineList lines;
    lines.LoadFromFile(fileName, static_cast<std::size_t>(kMaxPoints) + 1);
    return lines;
}

bool ExceedsPointCapacity(const LineList& lines) {
    return lines.Count() > kMaxPoints;
}

std::vector<DataPoint> ParsePoints(const LineList& lines) {
    std::vector<DataPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(lines.Count(), 0)));
    for (int r = 0; r < lines.Count(); ++r) {
        const std::string& line = lines.Strings(r);
        // Split at the first comma, whatever the decimal separator is; the
        // texts go to the conversion untrimmed.
        const std::size_t comma = line.find(',');
        const std::string xText = comma == std::string::npos ? std::string() : line.substr(0, comma);
        DataPoint point;
        point.X = StrToFloat(xText);
        const std::string yText = comma == std::string::npos ? line : line.substr(comma + 1);
        point.Y = StrToFloat(yText);
        points.push_back(point);
    }
    return points;
}

void StorePoints(std::span<const DataPoint> points, ComputationState& state) {
    const int count = std::min(static_cast<int>(points.size()), kMaxPoints);
    for (int r = 0; r < count; ++r) {
        state.PointTable[r][0] = points[static_cast<std::size_t>(r)].X;
        state.PointTable[r][1] = points[static_cast<std::size_t>(r)].Y;
    }
    state.PointCount = count;
}

void SortPointsByX(ComputationState& state) {
    const int n = StoredPointCount(state);
    auto& points = state.PointTable;
    // Full passes and a strict test: equal x keep their file order.
    for (int p = n - 1; p >= 1; --p) {
        for (int j = 0; j <= p - 1; ++j) {
            if (points[j][0] > points[j + 1][0]) {
                std::swap(points[j][0], points[j + 1][0]);
                std::swap(points[j][1], points[j + 1][1]);
            }
        }
    }
}

std::optional<double> RepeatedX(const ComputationState& state) {
    const int n = StoredPointCount(state);
    for (int k = 0; k + 1 < n; ++k) {
        if (state.PointTable[k][0] == state.PointTable[k + 1][0]) return state.PointTable[k][0];
    }
    return std::nullopt;
}

}  // namespace curvefit
