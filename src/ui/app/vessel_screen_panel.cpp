#include "app/vessel_screen_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/file_snapshot.h"
#include "app/result_panels.h"
#include "app/widgets.h"
#include "entry/right_edit.h"
#include "vessels/volume_weight.h"

namespace quillfen {

using screens::Group;
using screens::Role;
using P = pictures::Picture;

namespace {

constexpr int kEntriesTop = 164;
constexpr int kRowStep = 25;
constexpr int kCaptionWidth = 114;
constexpr int kFieldWidth = 70;
constexpr int kSecondColumn = 246;

// Left column from top to bottom; hidden rows close up.
constexpr Role kRowOrder[] = {Role::Length,     Role::InternalLength, Role::Diameter,   Role::TopDiameter,
                              Role::LowerDiameter, Role::TopWidth,    Role::TopDepth,   Role::LowerWidth,
                              Role::LowerDepth, Role::Width,          Role::Height,     Role::Depth,
                              Role::Thickness,  Role::TankWithLid};

}  // namespace

VesselScreenPanel::VesselScreenPanel(const screens::PanelSpec& spec, SharedResultPanels& results,
                                     QWidget* parent)
    : ScreenPanel(spec, results, parent) {
  const auto caption = [](CalculationType type) { return ChoiceCaption(screens::PanelKind::Vessel, type); };
  addCalculationTypes(
      {{"EmptyTimeRadioButton", caption(Calculation::EmptyTime), "EmptyTimeImage", static_cast<int>(P::EmptyTime)},
       {"VolumeAndWeightRadioButton", caption(Calculation::VolumeWeight), "WaterVolumeImage", static_cast<int>(P::Volume)},
       {"LengthExpansionRadioButton", caption(Calculation::Expansion), "LengthExpansionImage", static_cast<int>(P::Expansion)}});
  buildMaterialAndFluidPanels(224, kCaptionWidth, 60, 140);
  buildOutletPanel();

  // Choices that change the vessel's shape or options lay the screen out again.
  for (Role r : {Role::TankWithLid, Role::Horizontal, Role::Frustum, Role::TrueCone, Role::Hopper, Role::Pyramid})
    if (auto* b = qobject_cast<QAbstractButton*>(control(r)))
      connect(b, &QAbstractButton::clicked, this, &ScreenPanel::calculationTypeClicked);
  if (QFrame* shapes = group(Group::ShapeChoice)) {
    shapes->resize(160, 22);
    const bool cone = FindRole(spec, Role::Frustum) != nullptr;
    const Role first = cone ? Role::Frustum : Role::Hopper;
    const Role second = cone ? Role::TrueCone : Role::Pyramid;
    control(first)->setGeometry(0, 0, 76, 22);
    control(second)->setGeometry(80, 0, 78, 22);
  }
  restack();
}

void VesselScreenPanel::buildOutletPanel() {
  const QString n = QString::number(number());
  QFrame* outlet = group(Group::OutletPanel);
  outlet->setGeometry(kSecondColumn, kEntriesTop, 224, 154);
  outlet->setFrameShape(QFrame::StyledPanel);
  placeRow(Role::ConnectionSize, 4, 4, kCaptionWidth, 56);
  control(Role::OutletCircular)->setGeometry(4, 30, 80, 20);
  control(Role::OutletSquare)->setGeometry(90, 30, 80, 20);
  struct Exit {
    Role role;
    const char* image;
    P picture;
  } exits[] = {{Role::ExitRounded, "RoundedExitImage", P::ExitRounded},
               {Role::ExitSquareEdge, "SquareEdgeExitImage", P::ExitSquareEdge},
               {Role::ExitSharpEdge, "SharpeEdgeExitImage", P::ExitSharpEdge},
               {Role::ExitBorda, "BordaExitImage", P::ExitBorda}};
  for (int i = 0; i < 4; ++i) {
    const int y = 54 + i * 24;
    auto* image = new ClickableImage(outlet, QLatin1String(exits[i].image) + n, exits[i].picture, 20);
    image->move(4, y);
    auto* radio = qobject_cast<QRadioButton*>(control(exits[i].role));
    radio->setGeometry(28, y, 150, 20);
    bindChoice(radio, image, [this] { Q_EMIT outletChosen(); });
  }
  for (Role r : {Role::OutletCircular, Role::OutletSquare})
    connect(qobject_cast<QRadioButton*>(control(r)), &QRadioButton::clicked, this,
            &VesselScreenPanel::outletChosen);

  QFrame* pipe = group(Group::PipeLengthPanel);
  pipe->setGeometry(kSecondColumn, kEntriesTop + 160, 224, 70);
  pipe->setFrameShape(QFrame::StyledPanel);
  control(Role::Horizontal)->setGeometry(4, 4, 100, 20);
  placeRow(Role::PipeLength, 4, 26, kCaptionWidth, 56);
  // The two labels read as one line under the pipe length.
  const QString limited = QStringLiteral("Exit flow limited");
  const int width = pipe->fontMetrics().horizontalAdvance(limited) + 4;
  flowLimited_ = {MakeLabel(pipe, "FlowLimited1_Label" + n, limited, QRect(4, 50, width, 16)),
                  MakeLabel(pipe, "FlowLimited2_Label" + n, QStringLiteral("by pipe length"),
                            QRect(4 + width, 50, 212 - width, 16))};
  HideFlowLimited();
}

void VesselScreenPanel::HideFlowLimited() {
  for (QLabel* label : flowLimited_) label->hide();
}

VesselScreenPanel::Choice VesselScreenPanel::choice() const { return static_cast<Choice>(checkedChoice()); }

ScreenPanel::Calculation VesselScreenPanel::ShowCalculationType(int, bool ownScreen) {
  SharedResultPanels& shared = results();
  shared.HideAll();
  const MaterialCaptions captions = MaterialRowCaptions(screens().front());
  shared.SetAnnularCaptions(QString::fromStdString(captions.volume), QString::fromStdString(captions.weight));
  for (ResultPanel p : {ResultPanel::VolumeWeight, ResultPanel::Expansion, ResultPanel::EmptyTime, ResultPanel::Outlet})
    shared.SetColour(p, colour());
  SetBackground(group(Group::OutletPanel), colour());

  for (QFrame* g : {group(Group::MaterialPanel), group(Group::FluidPanel), group(Group::OutletPanel),
                    group(Group::PipeLengthPanel)})
    g->hide();
  for (Role r : {Role::Depth, Role::TankWithLid, Role::Thickness}) setRowVisible(r, false);
  // Cone and hopper show their lower dimensions only for the frustum and the hopper.
  const bool lower = isChecked(Role::Frustum) || isChecked(Role::Hopper);
  for (Role r : {Role::LowerDiameter, Role::LowerWidth, Role::LowerDepth}) setRowVisible(r, lower);
  shared.SetSharedUnitCaptions(isMetric());
  if (!ownScreen) {
    restack();
    return Calculation::None;
  }

  shared.ClearResults();
  Calculation calculation = Calculation::None;
  switch (choice()) {
    case Choice::EmptyTime:
      setRowVisible(Role::Depth, true);
      group(Group::OutletPanel)->show();
      group(Group::PipeLengthPanel)->show();
      control(Role::PipeLength)->setEnabled(isChecked(Role::Horizontal));
      shared.Show(ResultPanel::EmptyTime);
      shared.Show(ResultPanel::Outlet);
      calculation = Calculation::EmptyTime;
      break;
    case Choice::VolumeWeight:
      setRowVisible(Role::TankWithLid, true);
      setRowVisible(Role::Thickness, true);
      group(Group::MaterialPanel)->show();
      setRowVisible(Role::Depth, true);
      group(Group::FluidPanel)->show();
      shared.Show(ResultPanel::VolumeWeight);
      calculation = Calculation::VolumeWeight;
      break;
    case Choice::Expansion:
      setRowVisible(Role::Thickness, true);
      group(Group::MaterialPanel)->show();
      group(Group::FluidPanel)->show();
      shared.SetColour(ResultPanel::Expansion, FromBgr(spec().colour | 0xA0A0A0));
      shared.Show(ResultPanel::Expansion);
      calculation = Calculation::Expansion;
      break;
  }
  restack();
  return calculation;
}

void VesselScreenPanel::restack() {
  int top = kEntriesTop;
  // The cone's and the hopper's shape choice opens the column.
  if (QFrame* shapes = group(Group::ShapeChoice)) {
    shapes->move(8, top);
    top += kRowStep;
  }
  stackRows(kRowOrder, top, kRowStep, [this](Role role, int y) {
    placeRow(role, 8, y, kCaptionWidth, kFieldWidth);
    return 0;
  });
  stackGroups({Group::MaterialPanel, Group::FluidPanel}, kSecondColumn, kEntriesTop, 56);
}

}  // namespace quillfen
