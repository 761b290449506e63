#!/usr/bin/env python3
"""Writes data/weacity/<province>.tsv (name, city number, "latitude,longitude") from the province
maps of the npm package echarts 4.9.0 (Apache-2.0): map/json/china.json and
map/json/province/*.json, whose features carry each city's name and centre point ("cp", longitude
first); Taiwan's features carry "latitude"/"longitude" instead.

    npm pack echarts@4.9.0 && tar xzf echarts-4.9.0.tgz package/map/json
    python3 tools/weacity/extract.py package/map/json data/weacity

City numbers are our own: the province's two-digit division code and a three-digit running
number (3401 → 34001, 34002 …); Beijing itself keeps 60247, the number of a new user's default city.
Municipalities and the two special regions list the city itself first, then their districts.
"""
import json
import os
import sys

# Dialog name -> (map file, division code)
PROVINCES = {
    "安徽": ("anhui", 34), "澳门": ("aomen", 82), "北京": ("beijing", 11), "福建": ("fujian", 35),
    "甘肃": ("gansu", 62), "广东": ("guangdong", 44), "广西": ("guangxi", 45), "贵州": ("guizhou", 52),
    "南海": (None, 46), "河北": ("hebei", 13), "河南": ("henan", 41), "黑龙江": ("heilongjiang", 23),
    "湖北": ("hubei", 42), "湖南": ("hunan", 43), "吉林": ("jilin", 22), "江苏": ("jiangsu", 32),
    "江西": ("jiangxi", 36), "辽宁": ("liaoning", 21), "内蒙古": ("neimenggu", 15), "宁夏": ("ningxia", 64),
    "青海": ("qinghai", 63), "山东": ("shandong", 37), "山西": ("shanxi", 14), "陕西": ("shanxi1", 61),
    "上海": ("shanghai", 31), "四川": ("sichuan", 51), "台湾": ("taiwan", 71), "天津": ("tianjin", 12),
    "西藏": ("xizang", 54), "香港": ("xianggang", 81), "新疆": ("xinjiang", 65), "云南": ("yunnan", 53),
    "浙江": ("zhejiang", 33), "重庆": ("chongqing", 50),
}
CITY_ITSELF = {"北京", "上海", "天津", "重庆", "香港", "澳门"}


def centre(props):
    if props.get("cp"):
        lon, lat = props["cp"]
        return lat, lon
    if "latitude" in props and "longitude" in props:
        return props["latitude"], props["longitude"]
    return None


def main(maps, out):
    china = {f["properties"]["name"]: f["properties"] for f in json.load(open(os.path.join(maps, "china.json"), encoding="utf-8"))["features"]}
    hainan = json.load(open(os.path.join(maps, "province", "hainan.json"), encoding="utf-8"))["features"]
    for province, (mapfile, code) in PROVINCES.items():
        cities = []
        if province in CITY_ITSELF:
            cities.append((province, centre(china[province])))
        if mapfile:
            for f in json.load(open(os.path.join(maps, "province", mapfile + ".json"), encoding="utf-8"))["features"]:
                place = centre(f["properties"])
                if place:
                    cities.append((f["properties"]["name"], place))
        else:  # the South China Sea islands: Sansha, from Hainan's map
            cities = [(f["properties"]["name"], centre(f["properties"])) for f in hainan if f["properties"]["name"] == "三沙市"]
        with open(os.path.join(out, province + ".tsv"), "w", encoding="utf-8", newline="\n") as tsv:
            for i, (name, (lat, lon)) in enumerate(cities):
                number = 60247 if (province == "北京" and i == 0) else code * 1000 + i + 1
                tsv.write(f"{name}\t{number}\t{lat:.4f},{lon:.4f}\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
