#!/usr/bin/env python3
"""Writes graphs with NetworkX in every format of graphfeed's that NetworkX writes, reads each
file back with NetworkX, and prints, as JSON, what NetworkX read: the test that runs this
(FeedNetworkxTest) reads the same files with graphfeed and compares.

    networkx-files.py FOLDER

Each case: the file, graphfeed's options for it, and NetworkX's reading of it: directed or not,
the node names, the edges by their ends' names with their weights (null for none) times the
case's scale; "numbered": the names are the vertices' numbers, not their ids in the file. DOT
needs pydot and Matrix Market SciPy; a case whose module is missing is left out and named in
"missing"."""

import gzip
import json
import os
import sys

import networkx as nx


def described(G, scale=1):
    """What NetworkX holds of G, in the form the test compares."""
    def weight(data):
        w = data.get("weight")  # pydot's reading keeps DOT's quotes: '"2.5"'
        return None if w is None else float(str(w).strip('"')) * scale

    return {
        "directed": G.is_directed(),
        "nodes": [str(n) for n in G.nodes],
        "edges": [[str(u), str(v), weight(d)] for u, v, d in G.edges(data=True)],
    }


def cities(directed=False):
    G = nx.DiGraph() if directed else nx.Graph()
    G.add_edge("Zürich", "Genève", weight=3)
    G.add_edge("Genève", "Lyon", weight=2.5)
    G.add_edge("Lyon", "Zürich", weight=7)
    G.add_edge("Lyon", "Paris", weight=4.0)
    G.add_edge("Paris", "Zürich", weight=9)
    return G


def main(folder):
    cases, missing = [], []

    def case(name, path, args, G, scale=1):
        cases.append({"name": name, "file": path, "args": args, **described(G, scale)})

    def at(name):
        return os.path.join(folder, name)

    # Edge lists: names, a directed weighted list, a byte-order mark, gzip.
    G = cities()
    nx.write_edgelist(G, at("cities.edges"), data=False)
    case("EdgeListNames", at("cities.edges"), ["--undirected"], nx.read_edgelist(at("cities.edges")))
    nx.write_weighted_edgelist(cities(directed=True), at("cities-weighted.edges"))
    case("EdgeListWeighted", at("cities-weighted.edges"), ["--scale=10"],
         nx.read_weighted_edgelist(at("cities-weighted.edges"), create_using=nx.DiGraph), scale=10)
    with open(at("cities.edges"), "rb") as plain, open(at("cities-bom.edges"), "wb") as marked:
        marked.write(b"\xef\xbb\xbf" + plain.read())
    case("EdgeListByteOrderMark", at("cities-bom.edges"), ["--undirected"],
         nx.read_edgelist(at("cities-bom.edges"), encoding="utf-8-sig"))
    nx.write_edgelist(nx.path_graph(6), at("path.edges.gz"), data=False)
    case("EdgeListGzip", at("path.edges.gz"), ["--undirected"], nx.read_edgelist(at("path.edges.gz")))

    # GraphML: whole and real weights side by side (two keys named weight), directed and
    # gzip-compressed.
    nx.write_graphml(cities(), at("cities.graphml"))
    case("GraphmlMixedWeights", at("cities.graphml"), ["--scale=10"], nx.read_graphml(at("cities.graphml")), scale=10)
    D = nx.gnp_random_graph(12, 0.3, seed=7, directed=True)
    for k, (u, v) in enumerate(D.edges):
        D.edges[u, v]["weight"] = k % 5 + 1
    nx.write_graphml(D, at("random.graphml.gz"))
    case("GraphmlDirectedGzip", at("random.graphml.gz"), [], nx.read_graphml(at("random.graphml.gz")))

    # GML: names beyond ASCII, a double quote and an ampersand, which NetworkX writes as
    # character references.
    G = cities()
    nx.relabel_nodes(G, {"Lyon": 'Lyon "la Part-Dieu" & Perrache'}, copy=False)
    nx.write_gml(G, at("cities.gml"))
    case("GmlReferences", at("cities.gml"), ["--scale=10"], nx.read_gml(at("cities.gml")), scale=10)

    # Pajek: the karate club, each vertex with its club after its coordinates; names with blanks.
    nx.write_pajek(nx.karate_club_graph(), at("karate.net"))
    case("PajekKarate", at("karate.net"), [], nx.read_pajek(at("karate.net")))
    P = nx.DiGraph()
    P.add_node("New York", city="yes")
    P.add_edge("New York", "Boston", weight=4)
    P.add_edge("Boston", "Albany", weight=3)
    nx.write_pajek(P, at("cities.net"))
    case("PajekNamesDirected", at("cities.net"), [], nx.read_pajek(at("cities.net")))

    try:
        import pydot  # noqa: F401
        G = cities()
        nx.nx_pydot.write_dot(G, at("cities.dot"))
        back = nx.nx_pydot.read_dot(at("cities.dot"))
        if "\\n" in back:  # pydot 1.4 reads the line feed after the last statement as a node "\n"
            back.remove_node("\\n")
        case("DotPydot", at("cities.dot"), ["--scale=10"], back, scale=10)
    except ImportError:
        missing.append("DOT: pydot (Debian: python3-pydot)")

    try:
        import scipy.io
        G = nx.convert_node_labels_to_integers(cities())
        for k, (u, v) in enumerate(G.edges):
            G.edges[u, v]["weight"] = k + 2
        scipy.io.mmwrite(at("cities.mtx"), nx.to_scipy_sparse_array(G, nodelist=sorted(G)))
        back = nx.from_scipy_sparse_array(scipy.io.mmread(at("cities.mtx")))
        # The file numbers its vertices from 1, NetworkX from 0: vertex N is NetworkX's node N.
        cases.append({"name": "MatrixMarketScipy", "file": at("cities.mtx"), "args": [], "numbered": True, **described(back)})
    except ImportError:
        missing.append("Matrix Market: SciPy (Debian: python3-scipy)")

    json.dump({"networkx": nx.__version__, "cases": cases, "missing": missing}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
