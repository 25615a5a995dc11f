// The work areas of the process, installed in Runtime::workAreas by bindDbf.
#pragma once

#include "platform/dbf/work_area.h"
#include "platform/xbase/work_areas.h"

#include <functional>
#include <map>

namespace xb {
class Runtime;
}

namespace dbf {

// Turns stored key and condition texts into blocks (the macro compiler, once it is bound).
using KeyCompiler = std::function<xb::Block(const xb::Text&)>;

class DbfWorkAreas final : public xb::WorkAreas {
public:
    static constexpr int maxAreas = 1024;

    explicit DbfWorkAreas(xb::Runtime& runtime)
        : runtime_(runtime) {}
    ~DbfWorkAreas() override;

    xb::Runtime& runtime() { return runtime_; }
    WorkArea* area(int n);
    WorkArea* current() { return area(selected_); }
    // The current area, or EG_NOTABLE naming the operation.
    WorkArea& require(std::string_view operation);
    int freeArea() const;
    WorkArea& openArea(int n);
    void closeArea(int n);
    void closeAll();
    const std::map<int, std::unique_ptr<WorkArea>>& all() const { return areas_; }

    bool netErr = false;
    KeyCompiler compiler;
    OrderConditions nextConditions;

    // xb::WorkAreas
    int areaOf(const xb::Value& aliasOrNumber) override;
    int selected() const override { return selected_; }
    void select(int area) override;
    bool getField(int area, xb::Symbol* field, xb::Value& out) override;
    bool putField(int area, xb::Symbol* field, const xb::Value& value) override;

    // Selects an area for the life of the object (evaluating keys, filters and relations).
    class Selection {
    public:
        Selection(DbfWorkAreas& areas, int area)
            : areas_(areas)
            , previous_(areas.selected_) {
            areas.selected_ = area;
        }
        ~Selection() { areas_.selected_ = previous_; }
        Selection(const Selection&) = delete;
        Selection& operator=(const Selection&) = delete;

    private:
        DbfWorkAreas& areas_;
        int previous_;
    };

private:
    xb::Runtime& runtime_;
    std::map<int, std::unique_ptr<WorkArea>> areas_;
    int selected_ = 1;
};

// The work areas of a runtime, made and installed on first use.
DbfWorkAreas& workAreas(xb::Runtime& runtime);

} // namespace dbf
