#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# kirvos-cli design's outputs for other programs, read back as those programs read them:
#   schema  every example's design JSON and product comparison JSON, a refused design's and
#           load-span tables' JSON are valid against the schemas in docs/ (python3-jsonschema)
#   checks  every example's checks CSV has one row per check record of its JSON, with the same
#           utilisations, and one governing check per sheet part and place type
#   dxf     the three-span example's drawing read back with python3-ezdxf: one band per sheet part
#           with its extent, every support with its triangle, width and letter, named layers, mm
# Usage: cli_outputs_test.py schema|checks|dxf KIRVOS_CLI SOURCE_DIR
import csv
import glob
import io
import json
import os
import subprocess
import sys
import tempfile

MODE, CLI, SOURCE = sys.argv[1], sys.argv[2], sys.argv[3]
EXAMPLES = sorted(glob.glob(os.path.join(SOURCE, "examples", "*.ws1")))
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(args, expect=(0,)):
    done = subprocess.run([CLI] + args, capture_output=True)
    if done.returncode not in expect:
        fail("%s exited %d: %s" % (" ".join(args), done.returncode, done.stderr.decode()))
    return done


def design_json(project, *more):
    # 3: designed, but a check is above 100 % (the diaphragm example's support screws).
    return json.loads(run(["design", project, "--json", "-"] + list(more), expect=(0, 1, 3)).stdout)


def span_lengths(project):
    """Span record lengths (mm) of a project file: group 201, real 0 after 1 text and 5 integers."""
    lengths, group = [], None
    for line in open(project, encoding="utf-8").read().splitlines():
        if line.startswith("[ ===="):
            group = int(line.split()[2])
        elif group == 201:
            lengths.append(float(line.split(";")[6]))
    return lengths


def check_schema():
    import jsonschema

    def validator(name):
        schema = json.load(open(os.path.join(SOURCE, "docs", name), encoding="utf-8"))
        cls = jsonschema.validators.validator_for(schema)
        cls.check_schema(schema)
        return cls(schema)

    design, table = validator("kirvos-cli-design.schema.json"), validator("kirvos-cli-table.schema.json")
    compare = validator("kirvos-cli-compare.schema.json")

    def validate(v, document, what):
        errors = sorted(v.iter_errors(document), key=lambda e: list(e.path))
        for e in errors[:5]:
            fail("%s: %s at %s" % (what, e.message, "/".join(str(p) for p in e.path)))
        return not errors

    for project in EXAMPLES:
        document = design_json(project)
        if validate(design, document, os.path.basename(project)) and not document["designResults"]:
            fail("%s: no design results to validate" % project)
        products = json.loads(run(["design", project, "--compare-products", "--json", "-"]).stdout)
        if validate(compare, products, "compare " + os.path.basename(project)) and not products["products"]:
            fail("%s: no products compared" % project)

    # A refused design still writes its JSON: a support 10 mm wide is outside the allowed widths.
    with tempfile.TemporaryDirectory() as folder:
        lines = open(os.path.join(SOURCE, "examples", "roof_one_span.ws1"), encoding="utf-8").read().splitlines()
        first = next(i for i, line in enumerate(lines) if line.startswith("Tuki;"))
        fields = lines[first].split(";")
        fields[6] = "10.000"
        lines[first] = ";".join(fields)
        refused = os.path.join(folder, "refused.ws1")
        open(refused, "w", encoding="utf-8").write("\n".join(lines) + "\n")
        document = design_json(refused)
        if not document["refusal"] or document["resultsValid"] != 0:
            fail("the narrow support was not refused: %s" % document["refusal"])
        validate(design, document, "refused design")

    for load in ("imposed", "snow"):
        out = run(["table", "--profile", "KP 45/900", "--spans", "3:4:0.5", "--thickness", "0.7",
                   "--systems", "1,2", "--cantilever", "0.5", "--load", load, "--json", "-"]).stdout
        validate(table, json.loads(out), "table --load " + load)


def check_csv():
    for project in EXAMPLES:
        name = os.path.basename(project)
        with tempfile.TemporaryDirectory() as folder:
            checks = os.path.join(folder, "checks.csv")
            document = design_json(project, "--checks", checks)
            raw = open(checks, "rb").read()
        text = raw.decode("utf-8")  # fails on anything but UTF-8
        rows = list(csv.reader(io.StringIO(text, newline="")))
        header, rows = rows[0], rows[1:]
        if header != ["Part", "Place", "Check", "Value", "Value unit", "Resistance", "Resistance unit",
                      "Utilisation [%]", "Governs"]:
            fail("%s: header %s" % (name, header))
        records = document["designResults"] + document["connectionResults"]
        if len(rows) != len(records):
            fail("%s: %d rows for %d check records" % (name, len(rows), len(records)))
            continue
        governing = {}
        for i, (row, record) in enumerate(zip(rows, records)):
            fastener = i >= len(document["designResults"])
            utilisation = float(row[7])  # "." and no thousands separator, or this fails
            if abs(utilisation - record["utilisation"]) > 0.0051:
                fail("%s row %d: utilisation %s, JSON %r" % (name, i + 2, row[7], record["utilisation"]))
            float(row[3])
            if row[5]:
                float(row[5])
            if not row[1] or not row[2]:
                fail("%s row %d: no place or check name: %s" % (name, i + 2, row))
            if not fastener and row[0] != str(record["part"]):
                fail("%s row %d: part %s, JSON %d" % (name, i + 2, row[0], record["part"]))
            if row[8]:
                key = ("fastener", record["type"]) if fastener else ("part", record["part"])
                if key in governing:
                    fail("%s: two governing checks for %s" % (name, key))
                governing[key] = record["utilisation"]
        # The governing check of each part is the one its overall utilisation comes from.
        for part in document["sheetParts"]:
            if part["number"] > 0 and part["overall"] > 0:
                got = governing.get(("part", part["number"]))
                if got is None or abs(got - part["overall"]) > 1e-9:
                    fail("%s: part %d governs at %r, overall %r" % (name, part["number"], got, part["overall"]))


def check_dxf():
    import ezdxf

    project = os.path.join(SOURCE, "examples", "roof_three_spans.ws1")
    with tempfile.TemporaryDirectory() as folder:
        drawing = os.path.join(folder, "strip.dxf")
        document = design_json(project, "--dxf", drawing)
        doc = ezdxf.readfile(drawing)
    if doc.units != 4:
        fail("drawing units %r, not millimetres" % doc.units)
    layers = {layer.dxf.name for layer in doc.layers}
    for name in ("SHEETS-1", "SHEETS-2", "SHEETS-3", "PART-NUMBERS", "SUPPORTS", "LAPS", "DIMENSIONS"):
        if name not in layers:
            fail("no layer " + name)
    msp = doc.modelspace()

    def extent(entity):
        xs = [p[0] for p in entity.get_points()]
        return min(xs), max(xs)

    bands = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer.startswith("SHEETS-")]
    parts = document["sheetParts"]
    if len(bands) != len(parts):
        fail("%d sheet bands for %d sheet parts" % (len(bands), len(parts)))
    for band, part in zip(bands, parts):
        start, end = extent(band)
        if not band.closed or abs(start - part["start"]) > 0.1 or abs(end - part["end"]) > 0.1:
            fail("part %d from %r to %r drawn from %r to %r" % (part["number"], part["start"], part["end"], start, end))
        if band.dxf.layer != "SHEETS-%d" % part["position"]:
            fail("part %d on layer %s" % (part["number"], band.dxf.layer))
    numbers = sorted(t.dxf.text for t in msp.query('TEXT[layer=="PART-NUMBERS"]'))
    if numbers != sorted(str(p["number"]) for p in parts if p["number"] > 0):
        fail("part numbers %s" % numbers)

    spans = span_lengths(project)
    supports = [sum(spans[:k + 1]) for k in range(len(spans) - 1)]
    triangles = [e for e in msp.query('LWPOLYLINE[layer=="SUPPORTS"]') if len(e.get_points()) == 3]
    tips = sorted(max(e.get_points(), key=lambda p: p[1])[0] for e in triangles)
    if len(tips) != len(supports) or any(abs(a - b) > 0.1 for a, b in zip(tips, supports)):
        fail("support triangles at %s, supports at %s" % (tips, supports))
    texts = {(t.dxf.text, round(t.dxf.align_point[0], 1)) for t in msp.query('TEXT[layer=="SUPPORTS"]')}
    for k, x in enumerate(supports):
        if ("ABCDEFGHIJKLMNOPQRSTUVXYZ"[k], round(x, 1)) not in texts:
            fail("no letter under support %d at %r" % (k, x))
        if ("100", round(x, 1)) not in texts:
            fail("no width under support %d" % k)
    lines = [e for e in msp.query('LINE[layer=="DIMENSIONS"]')]
    total = sum(spans)
    if not any(abs(e.dxf.start[0]) < 0.1 and abs(e.dxf.end[0] - total) < 0.1 for e in lines):
        fail("no dimension line from 0 to %r" % total)
    laps = [t.dxf.text for t in msp.query('TEXT[layer=="LAPS"]')]
    if sorted(laps) != ["150", "150"]:
        fail("overlap lengths at support C: %s" % laps)


{"schema": check_schema, "checks": check_csv, "dxf": check_dxf}[MODE]()
sys.exit(1 if failures else 0)
