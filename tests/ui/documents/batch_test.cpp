// quillfen-batch run as a real process on saved files.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace quillfen {
namespace {

struct BatchRun {
  int exitCode = -1;
  QByteArray output;
  std::vector<QJsonObject> lines;
};

BatchRun RunBatch(const QStringList& arguments, const QString& platform = QString()) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
  if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  process.setProcessEnvironment(env);
  process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillfen-batch"), arguments);
  BatchRun run;
  if (!process.waitForFinished(30000)) return run;
  run.exitCode = process.exitCode();
  run.output = process.readAllStandardOutput();
  for (const QByteArray& line : run.output.split('\n'))
    if (!line.isEmpty()) run.lines.push_back(QJsonDocument::fromJson(line).object());
  return run;
}

TEST(QuillfenBatch, PrintsTheFlowOfASavedPipeFile) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath(QStringLiteral("pipe.Q00"));
  QFile file(pipe);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The start values with a roughness of 0.013 (item 8 of the shipped table).
  file.write("Quillfen\r\nMetric\r\n1|7850.000\r\n2|Steel\r\n3|Steel\r\n4|9.0\r\n5|100.000\r\n6|110.000\r\n"
             "7|100.000\r\n8|76.000\r\n9|100.000\r\n10|0.500\r\n11|998.000\r\n12|Water\r\n13|8\r\n14|1\r\n");
  file.close();
  const QString broken = folder.filePath(QStringLiteral("broken.Q00"));
  QFile bad(broken);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a calculation file");
  bad.close();

  const BatchRun run = RunBatch({pipe, broken});
  EXPECT_EQ(run.exitCode, 1) << "one file could not be loaded";
  ASSERT_EQ(run.lines.size(), 2u);
  const QJsonObject report = run.lines[0];
  EXPECT_EQ(report[QStringLiteral("screen")].toInt(), 0);
  EXPECT_EQ(report[QStringLiteral("tab")].toString(), QStringLiteral("Pipe (part full)"));
  EXPECT_EQ(report[QStringLiteral("units")].toString(), QStringLiteral("Metric"));
  const QJsonArray calculations = report[QStringLiteral("calculations")].toArray();
  ASSERT_EQ(calculations.size(), 4);
  const QJsonObject flow = calculations[0].toObject();
  EXPECT_EQ(flow[QStringLiteral("type")].toString(), QStringLiteral("Water flow rate"));
  const QJsonObject results = flow[QStringLiteral("results")].toObject();
  EXPECT_EQ(results[QStringLiteral("WaterFlowrateResult_RightEdit")].toString(), QStringLiteral("202.942"));
  EXPECT_EQ(results[QStringLiteral("FroudeNumber_FlowRightEdit")].toString(), QStringLiteral("0.616 - tranqil flow"));
  EXPECT_EQ(flow[QStringLiteral("beeps")].toInt(), 0);
  const QJsonObject depth = calculations[1].toObject();
  EXPECT_EQ(depth[QStringLiteral("type")].toString(), QStringLiteral("Water depth"));
  EXPECT_FALSE(depth[QStringLiteral("results")].toObject()[QStringLiteral("WaterDepthResultRightEdit")].toString().isEmpty());

  EXPECT_EQ(run.lines[1][QStringLiteral("error")].toString(), QStringLiteral("This file is not valid for Quillfen."));
}

TEST(QuillfenBatch, ResultUnitAndAnswersFromTheCommandLine) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath(QStringLiteral("p.Q00"));
  QFile file(pipe);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Quillfen\r\nMetric\r\n9|236\r\n13|8\r\n");
  file.close();
  const BatchRun run = RunBatch({QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("--result-unit"),
                                 QStringLiteral("0"), pipe});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  const QJsonArray calculations = run.lines[0][QStringLiteral("calculations")].toArray();
  EXPECT_EQ(calculations[0].toObject()[QStringLiteral("results")].toObject()[QStringLiteral("WaterFlowrateResult_RightEdit")].toString(),
            QStringLiteral("3.382"));
  const QJsonArray messages = calculations[1].toObject()[QStringLiteral("messages")].toArray();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].toObject()[QStringLiteral("icon")].toString(), QStringLiteral("question"));
  EXPECT_EQ(messages[0].toObject()[QStringLiteral("answer")].toString(), QStringLiteral("yes"));

  EXPECT_EQ(RunBatch({QStringLiteral("--answer"), QStringLiteral("maybe"), pipe}).exitCode, 2);
}

TEST(QuillfenBatch, NeedsNoDisplayAndDocumentsItsOutput) {
  QTemporaryDir folder;
  const QString tank = folder.filePath(QStringLiteral("t.Q07"));
  QFile file(tank);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Quillfen\r\nMetric\r\n7006|5.000\r\n");
  file.close();
  // A platform that does not exist would stop any program that opens a window.
  const BatchRun run = RunBatch({tank}, QStringLiteral("no-such-platform"));
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0][QStringLiteral("tab")].toString(), QStringLiteral("Rect. tank"));
  EXPECT_EQ(run.lines[0][QStringLiteral("calculations")].toArray().size(), 3);

  const BatchRun help = RunBatch({QStringLiteral("--help")}, QStringLiteral("no-such-platform"));
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.contains("\"calculations\""));
  EXPECT_TRUE(help.output.contains("Exit status"));
}

}  // namespace
}  // namespace quillfen
