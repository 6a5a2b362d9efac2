Creator "written for graphfeed's tests"
graph
[
  comment "An undirected graph of characters who share a scene: labels name the nodes, and
  the edges carry the count of scenes as value, as the classic character graphs do."
  directed 0
  node [ id 10 label "Myriel" ]
  node [ id 20 label "Napoleon" ]
  node [ id 30 label "Mlle.Baptistine" ]
  node [ id 40 label "Cravatte" ]
  edge [ source 20 target 10 value 1 ]
  edge [ source 30 target 10 value 8 ]
  edge [ source 40 target 10 value 1.0 ]
  edge [ source 10 target 30 value 2 ]
]
